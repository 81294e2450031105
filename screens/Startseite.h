#pragma once

#include "toolkit/Screen.h"

class Programm;

// Where every run begins: the story, the player's name and the ways to the
// game, the instructions and the highscore list.
class Startseite : public toolkit::Screen {
    Q_OBJECT
public:
    explicit Startseite(Programm& programm);

    toolkit::TextBox* Spielername;

private:
    void Spielstart_Click();
    void Label1_Click();
    void Label2_Click();

    Programm& programm_;
};
