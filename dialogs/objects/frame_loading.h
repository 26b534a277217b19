#pragma once

// The loading flag of the object frames: while a frame fills its controls
// from the model, the handlers those controls raise do nothing. The flag
// is set for the guard's lifetime and cleared even when loading fails.

class TLadeSperre {
public:
    explicit TLadeSperre(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TLadeSperre() { FFlag = false; }
    TLadeSperre(const TLadeSperre&) = delete;
    TLadeSperre& operator=(const TLadeSperre&) = delete;

private:
    bool& FFlag;
};
