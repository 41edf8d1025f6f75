#pragma once

#include <string>

class CModelDocument;

// A deterministic text description of a configuration for comparing documents in tests:
// the zoom, the bitmap pool, every folder with its size and link count, every widget of a
// page in stacking order with its class, label, model and display geometry, whether it is a
// group member, its link count, bitmaps and actions (aliases by their targets' names), and
// the page's groups by their members' indices. What only the selection says is left out: the
// selected flag and whether a free widget is selected on its own (group state 1 or 0).
std::string ArrangeModelDump(const CModelDocument& document);
