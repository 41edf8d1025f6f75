#pragma once

// The process-wide progress value (0 to 100) that saving and loading advance on a worker
// thread and the progress dialog reads on the window's thread.
class CProgress {
public:
    static void Set(float value);
    static void Add(float amount);
    static float Get();
};
