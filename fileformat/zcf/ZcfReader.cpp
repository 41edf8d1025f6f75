#include "ZcfReader.h"

#include "DocVorn.h"
#include "Progress.h"
#include "TraceLog.h"
#include "WidgetStatusField.h"
#include "ZcfAssembler.h"
#include "ZcfContext.h"
#include "ZcfFolderSource.h"
#include "ZcfLimits.h"
#include "ZcfLoadState.h"
#include "ZcfSectionReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>
#include <vector>

namespace {

// Share of the progress value that walking the document's sections adds up to.
constexpr float WalkProgress = 85.0f;
// The source line quoted with a parse error is cut here: a document may be one long line.
constexpr std::size_t MaxQuotedLine = 200;

void SetCodeLabels(const CZcfLoadState& state) {
    for (const auto& [code, id] : state.codeLabels) {
        if (const std::string* label = state.strings.Find(id))
            code->SetLabel(*label);
    }
}

// A status field gives only its state-0 bitmap back when destroyed; for those the read
// destroys, never placed, the other states' references are given back here.
void ReleaseUnplacedStatusFieldBitmaps(const CZcfLoadState& state, CDocVorn& document) {
    state.items.ForEach([&document](const CZcfLoadState::Item& item) {
        if (item.kind != CZcfLoadState::KindStatusField)
            return;
        const auto* field = dynamic_cast<const CWidgetStatusField*>(item.owned.get());
        for (int s = 1; field && s < CWidgetStatusField::NrOfStates; ++s) {
            if (field->GetBitmap(s) != -1)
                document.RemoveBitmap(field->GetBitmap(s));
        }
    });
}

// The widgets took their own references to the bitmaps; the ones the BITMAP elements took
// while loading are given back, so an image no placed widget uses leaves the pool.
void ReleaseLoadedBitmaps(const CZcfLoadState& state, CDocVorn& document) {
    state.bitmaps.ForEach(
        [&document](const CZcfLoadState::Bitmap& bitmap) { document.RemoveBitmap(bitmap.index); });
}

} // namespace

const unsigned CZcfReader::ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool CZcfReader::Read(const std::string& xmlPath, const std::string& workFolder,
                      CDocVorn& document) {
    CZcfFolderSource source(xmlPath, workFolder);
    return Read(source, document);
}

bool CZcfReader::Read(CZcfSource& source, CDocVorn& document) {
    m_pLog = document.GetTraceLog();
    Trace("CZcfReader::Read");
    document.RemoveAllFolders();
    // The tree points into the text it was parsed from, so the text lives longer.
    std::string text;
    pugi::xml_document dom;
    if (!LoadDocument(source, text, dom))
        return false;
    // Declared after the document's tree exists and destroyed before Read returns: whatever
    // the read created but never placed goes with it.
    CZcfLoadState state;
    CZcfContext context(document, state, source);
    if (!WalkTree(dom.document_element(), context)) {
        // A read refused part way has pooled pictures already; the document keeps none.
        ReleaseLoadedBitmaps(state, document);
        return false;
    }
    SetCodeLabels(state);
    CZcfAssembler(document, state).Assemble();
    if (state.readOnly)
        document.SetProtected(*state.readOnly);
    ReleaseLoadedBitmaps(state, document);
    ReleaseUnplacedStatusFieldBitmaps(state, document);
    if (const int channel = document.PropagateChannelId(); channel != -1)
        document.PropagateChannelId(channel);
    return true;
}

bool CZcfReader::LoadDocument(CZcfSource& source, std::string& text,
                              pugi::xml_document& dom) const {
    if (!source.ReadDocument(text)) {
        TraceError("cannot open \"" + source.DocumentName() + "\"");
        return false;
    }
    if (const std::string refusal = OverLimits(text); !refusal.empty()) {
        TraceError("the configuration file is refused: " + refusal);
        return false;
    }
    // Parsed where it lies: a large configuration document is tens of megabytes, and copying
    // it cost a good part of parsing it. The parse changes the text, so a line quoted with an
    // error comes from the document read again.
    const pugi::xml_parse_result result =
        dom.load_buffer_inplace(text.data(), text.size(), ParseOptions);
    if (!result) {
        ReportError(result.description(), source, result.offset);
        return false;
    }
    if (!HasOneDocumentElement(dom, source))
        return false;
    Trace("CFactoryVorn::SaveArchitecture ( XML document loaded successfully )");
    return true;
}

// Counts the bytes '<' and '=' sixteen at a time: a large document is tens of megabytes, and a
// loop over its bytes one by one cost a tenth of the whole open. The two differ only in their
// lowest bit, so one comparison finds both. The vectors are the compiler's own (SSE2 on any
// x86-64), so no instruction set is assumed beyond what every build has.
std::size_t CZcfReader::CountItemMarks(const std::string& text) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr std::size_t Width = sizeof(Bytes);
    // A lane counts at most 255 marks before its byte wraps.
    constexpr std::size_t BlockSteps = 255;
    const Bytes marks = Bytes{} + static_cast<unsigned char>('=');
    std::size_t count = 0;
    std::size_t at = 0;
    while (at + Width <= text.size()) {
        Bytes lanes{};
        for (std::size_t step = 0; step < BlockSteps && at + Width <= text.size();
             ++step, at += Width) {
            Bytes bytes;
            std::memcpy(&bytes, text.data() + at, Width);
            // A match is all ones (255) in its lane; subtracting it adds one.
            lanes -= reinterpret_cast<Bytes>((bytes | 1) == marks);
        }
        for (std::size_t lane = 0; lane < Width; ++lane)
            count += lanes[lane];
    }
    for (; at < text.size(); ++at)
        count += (text[at] | 1) == '=';
    return count;
}

std::string CZcfReader::OverLimits(const std::string& text) {
    if (text.size() > CZcfLimits::MaxDocumentBytes)
        return "the document is larger than " + std::to_string(CZcfLimits::MaxDocumentBytes) +
               " bytes";
    if (CountItemMarks(text) > CZcfLimits::MaxDocumentItems)
        return "the document holds more than " + std::to_string(CZcfLimits::MaxDocumentItems) +
               " elements and attributes";
    return {};
}

bool CZcfReader::HasOneDocumentElement(const pugi::xml_document& dom, CZcfSource& source) const {
    bool seen = false;
    for (const pugi::xml_node child : dom.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (seen) {
            ReportError("Only one top level element is allowed in an XML document.", source,
                        child.offset_debug());
            return false;
        }
        seen = true;
    }
    return true;
}

void CZcfReader::ReportError(const std::string& reason, CZcfSource& source,
                             std::ptrdiff_t offset) const {
    TraceError(reason);
    std::string text;
    source.ReadDocument(text);
    const std::size_t at =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    const auto line =
        1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    const std::size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1; // npos + 1 is 0
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    std::string quoted = text.substr(lineStart, std::min(lineEnd - lineStart, MaxQuotedLine));
    if (!quoted.empty() && quoted.back() == '\r')
        quoted.pop_back();
    TraceError("on line " + std::to_string(line) + ", position " +
               std::to_string(at - lineStart + 1) + " in \"" + quoted + "\".\n");
}

bool CZcfReader::WalkTree(const pugi::xml_node& root, CZcfContext& context) const {
    if (std::string_view(root.name()) != "ConfigurationFile") {
        TraceError("the document element is \"" + std::string(root.name()) +
                   "\", not \"ConfigurationFile\"");
        return false;
    }
    // The Mode and Version attributes do not change how the document is read.
    WalkCF(root, context);
    if (context.Refused()) {
        TraceError("the configuration file is refused: " + context.State().refusal);
        return false;
    }
    return true;
}

void CZcfReader::WalkCF(const pugi::xml_node& root, CZcfContext& context) const {
    const auto isElement = [](const pugi::xml_node& node) {
        return node.type() == pugi::node_element;
    };
    const auto count = std::count_if(root.begin(), root.end(), isElement);
    if (count == 0)
        return;
    const float step = WalkProgress / static_cast<float>(count);
    CZcfSectionReader sections(context);
    for (const pugi::xml_node child : root.children()) {
        if (!isElement(child))
            continue;
        sections.Read(child);
        if (context.Refused())
            return;
        CProgress::Add(step);
    }
}

void CZcfReader::Trace(const std::string& message) const {
    if (m_pLog)
        m_pLog->Write(CTraceLog::Routine, message);
}

void CZcfReader::TraceError(const std::string& message) const {
    if (m_pLog)
        m_pLog->WriteError(message);
}
