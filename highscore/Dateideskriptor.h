#pragma once

namespace morvedan {

// An open file descriptor that is closed when it goes; -1 when nothing is open.
class Dateideskriptor {
public:
    Dateideskriptor() = default;
    explicit Dateideskriptor(int nummer) : nummer_(nummer) {}
    ~Dateideskriptor();
    Dateideskriptor(Dateideskriptor&& anderer) noexcept;
    Dateideskriptor& operator=(Dateideskriptor&& anderer) noexcept;
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;

    int Nummer() const { return nummer_; }
    explicit operator bool() const { return nummer_ >= 0; }

private:
    int nummer_ = -1;
};

}  // namespace morvedan
