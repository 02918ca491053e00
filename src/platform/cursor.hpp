#pragma once

namespace quantera {

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void showBusy() = 0;
    virtual void restore() = 0;
};

// Shows the hourglass for the lifetime of the guard; the arrow comes back on every way out.
class BusyCursor {
public:
    explicit BusyCursor(Cursor& cursor) : cursor_(cursor) { cursor_.showBusy(); }
    ~BusyCursor() { cursor_.restore(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Cursor& cursor_;
};

} // namespace quantera
