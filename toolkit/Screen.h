#pragma once

#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

namespace toolkit {

// A top-level window built from design values: title, background colour or
// picture, and its controls. Opens maximised; closing discards it.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString& name, const QString& title, const QColor& hintergrund);

    virtual void Load() {}
    // The key's virtual-key code and the shift keys (1 shift, 2 ctrl, 4 alt).
    virtual void KeyDown(std::int16_t keyCode, std::int16_t shift);

    // The inner width in twips.
    float ScaleWidth() const { return zuTwips(width()); }

    // Open modeless: Load, then show; returns at once.
    void Zeigen();
    // Open modally: the same, then wait until this screen has closed.
    // Meanwhile only this screen takes mouse and keyboard input.
    void ZeigenModal();

signals:
    void geschlossen();

protected:
    Label* label(const Label::Design& design) { return new Label(this, design); }
    template <std::size_t N>
    void labels(const Label::Design (&designs)[N])
    {
        for (const Label::Design& design : designs)
            label(design);
    }
    // Gives the named control of this screen its Click handler.
    void beiKlick(const char* control, std::function<void()> handler);
    TextBox* textBox(const QString& name, Ort ort) { return new TextBox(this, name, ort); }
    Image* image(const QString& name, const QPixmap& bild, Ort ort, bool stretch)
    {
        return new Image(this, name, bild, ort, stretch);
    }
    Timer* timer(const QString& name, int intervalMs, bool enabled, std::function<void()> onTimer)
    {
        return new Timer(this, name, intervalMs, enabled, std::move(onTimer));
    }
    // Drawn at its own size from the top-left corner, over the background colour.
    void setHintergrundbild(const QPixmap& bild);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor hintergrund_;
    QPixmap hintergrundbild_;
};

// Screens open one another by name: build, run Load, show.
template <class S, class... Args>
S* oeffnen(Args&&... args)
{
    auto* screen = new S(std::forward<Args>(args)...);
    screen->Zeigen();
    return screen;
}

template <class S, class... Args>
void oeffnenModal(Args&&... args)
{
    auto* screen = new S(std::forward<Args>(args)...);
    screen->ZeigenModal();
}

// Loads a picture; a missing or unreadable one gives an empty picture and
// one line on the terminal.
QPixmap BildLaden(const std::filesystem::path& datei);

} // namespace toolkit
