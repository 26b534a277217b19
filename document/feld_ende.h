#pragma once

// Holders of a plain pointer to a layout object that may outlive it (an
// editing frame's delayed notice of typing) hear here of the object's end:
// an undo step or a deletion can free the object while the notice waits.
// Watchers are made and ended on the main thread.

#include <functional>

class TFeldBasis;

class TFeldEndeWaechter {
public:
    // Ende is called with every object the program's main thread frees,
    // as it is freed.
    explicit TFeldEndeWaechter(std::function<void(const TFeldBasis* Feld)> Ende);
    ~TFeldEndeWaechter();
    TFeldEndeWaechter(const TFeldEndeWaechter&) = delete;
    TFeldEndeWaechter& operator=(const TFeldEndeWaechter&) = delete;

private:
    friend void MeldeFeldEnde(const TFeldBasis* Feld);
    std::function<void(const TFeldBasis*)> FEnde;
};

// Tells every watcher that Feld is being freed.
void MeldeFeldEnde(const TFeldBasis* Feld);
