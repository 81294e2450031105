#pragma once

#include "toolkit/Twips.h"

#include <QLineEdit>

namespace toolkit {

// One line of text that the user edits, in the toolkit's default font and
// colours. It takes the keyboard focus as its screen opens.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* screen, const QString& name, Ort ort);

    QString Text() const { return text(); }
};

} // namespace toolkit
