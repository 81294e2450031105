#pragma once

#include "toolkit/Control.h"
#include "toolkit/Twips.h"

#include <QColor>
#include <QString>

namespace toolkit {

inline const QColor kWeiss{255, 255, 255};
inline const QColor kGelb{255, 255, 0};
inline const QColor kSchwarz{0, 0, 0};

// A label as the screens use it: Arial bold on opaque black, left-aligned,
// wrapped at word boundaries inside its box; doubles as a button.
class Label : public Control {
    Q_OBJECT
public:
    struct Design {
        const char* name;
        const char* caption; // UTF-8
        double punkte;
        QColor farbe;
        Ort ort;
    };

    Label(QWidget* screen, const Design& design);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ganzeZeilen() const;

    QString caption_;
    QColor farbe_;
};

} // namespace toolkit
