/*
 * One atomic float holds the value; Add retries a compare-exchange so concurrent additions are not
 * lost.
 */
#include "Progress.h"

#include <atomic>

namespace {

std::atomic<float> progressValue{0.0f};

} // namespace

void CProgress::Set(float value) {
    progressValue.store(value);
}

void CProgress::Add(float amount) {
    float current = progressValue.load();
    // On failure, current is reloaded with the stored value, and the sum is computed again.
    while (!progressValue.compare_exchange_weak(current, current + amount)) {
    }
}

float CProgress::Get() {
    return progressValue.load();
}
