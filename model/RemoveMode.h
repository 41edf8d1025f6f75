#pragma once

// How a list operation treats the element it takes out: destroying it (the list owns its
// elements) or only detaching it (someone else takes it over).
enum class RemoveMode { Destroy, Detach };
