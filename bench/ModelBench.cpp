// Building, tearing down and unlinking configurations of growing size.
#include "ActionAlias.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModelDocument.h"
#include "WidgetButton.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int PagesPerDevice = 10;
constexpr int ButtonsPerPage = 20;

// The alias starts with one link, counted for the button that will hold it.
CActionAlias* JumpTo(CFolderDevice* device, CFolderPage* page) {
    auto* alias = new CActionAlias;
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(CActionAlias::AliasJump);
    alias->SetFolderDevice(device);
    alias->SetFolderPage(page);
    alias->IncreaseLinks();
    return alias;
}

// Devices of ten pages of twenty buttons; every button jumps to the first page of the
// next device, so every device is linked from the one before it.
std::unique_ptr<CModelDocument> Build(int devices) {
    auto document = std::make_unique<CModelDocument>();
    for (int d = 0; d < devices; ++d) {
        auto* device = new CFolderDevice;
        // Only the first device is the system device; all the others are plain devices.
        device->SetFolderType(d == 0 ? CFolder::TypeSystemDevice : CFolder::TypeDevice);
        document->AddFolder(device);
        for (int p = 0; p < PagesPerDevice; ++p) {
            auto* page = new CFolderPage;
            page->SetFolderType(CFolder::TypePage);
            device->AddFolder(page);
            for (int b = 0; b < ButtonsPerPage; ++b) {
                auto* button = new CWidgetButton;
                button->SetWidgetType(CWidget::TypeButton);
                page->AddWidget(button);
            }
        }
    }
    for (int d = 0; d < devices; ++d) {
        // The modulo wraps the last device round to the first. With 4 devices, device 3 jumps to
        // device 0, so every device is a jump target; with a single device it would jump to
        // itself.
        auto* next = static_cast<CFolderDevice*>(document->GetFolder((d + 1) % devices));
        auto* target = static_cast<CFolderPage*>(next->GetFolder(0));
        auto* device = document->GetFolder(d);
        for (int p = 0; p < PagesPerDevice; ++p) {
            auto* page = static_cast<CFolderPage*>(device->GetFolder(p));
            for (int b = 0; b < ButtonsPerPage; ++b)
                static_cast<CWidgetButton*>(page->GetWidget(b))->AddAction(JumpTo(next, target));
        }
    }
    return document;
}

void BuildAndTearDown(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Build(devices));
    // Items are the buttons built per iteration: 4 devices give 4 x 10 x 20 = 800 buttons.
    state.SetItemsProcessed(state.iterations() * devices * PagesPerDevice * ButtonsPerPage);
    state.SetComplexityN(devices);
}
// Runs 4, 16, 64 and 256 devices; Complexity fits the times against the device count given to
// SetComplexityN.
BENCHMARK(BuildAndTearDown)->RangeMultiplier(4)->Range(4, 256)->Complexity();

void UnlinkAndRemoveOneDevice(benchmark::State& state) {
    const int devices = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building and destroying the document stay out of the timing, so only unlinking and
        // removing one device is measured.
        state.PauseTiming();
        std::unique_ptr<CModelDocument> document = Build(devices);
        state.ResumeTiming();
        // The middle device, e.g. 8 of 16, receives the 200 jumps of the device before it and
        // sends 200 to the one after it. Its links are cleared before it is removed from the
        // document.
        static_cast<CFolderDevice*>(document->GetFolder(devices / 2))->ClearLinks();
        document->RemoveFolder(devices / 2);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(devices);
}
BENCHMARK(UnlinkAndRemoveOneDevice)->RangeMultiplier(4)->Range(4, 256)->Complexity();

} // namespace
