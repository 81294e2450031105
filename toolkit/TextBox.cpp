/*
 * Places the edit box in pixels from twips and focuses it.
 */
#include "toolkit/TextBox.h"

namespace toolkit {

TextBox::TextBox(QWidget* screen, const QString& name, Ort ort)
    : QLineEdit(screen)
{
    setObjectName(name);
    setGeometry(zuPixeln(ort));
    setFocus();
}

} // namespace toolkit
