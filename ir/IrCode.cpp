/*
 * Checks word vectors and makes CIrCode instances from them. FromWords runs CountFault first,
 * which makes sure the preamble exists and the length matches the counts. It then runs RawFault or
 * PredefinedFault, chosen by the format word. Only words passing both reach the private
 * constructor. FromText parses with CIrText before the same checks, and the span getters slice the
 * data words by the preamble counts.
 */
#include "IrCode.h"

#include "IrText.h"
#include "TextFormat.h"

namespace {

// What a predefined form expects: its repeat pairs and the largest value of each data word.
struct PredefinedForm {
    std::uint16_t format;
    const char* name;
    std::size_t repeatPairs;
    // One maximum per data word of the form; fields runs in parallel with it and names each word
    // in messages.
    std::vector<std::uint16_t> maxima;
    std::vector<const char*> fields;
};

// The function-local static builds the table once, on first use.
const std::vector<PredefinedForm>& PredefinedForms() {
    static const std::vector<PredefinedForm> forms = {
        {CIrCode::Rc5, "RC5", 1, {31, 127}, {"system", "command"}},
        {CIrCode::Rc5x, "RC5x", 2, {31, 127, 63, 0}, {"system", "command", "data", "fourth word"}},
        {CIrCode::Rc6Mode0, "RC6", 1, {255, 255}, {"system", "command"}},
    };
    return forms;
}

// Scans the table in order; a format not listed gives nullptr, which PredefinedFault reports as
// unknown.
const PredefinedForm* FindPredefined(std::uint16_t format) {
    for (const PredefinedForm& form : PredefinedForms())
        if (form.format == format)
            return &form;
    return nullptr;
}

} // namespace

bool CIrCode::IsRawFormat(std::uint16_t format) {
    return format == RawModulated || format == RawUnmodulated;
}

std::string CIrCode::CountFault(const std::vector<std::uint16_t>& words) {
    if (words.size() < PreambleWords)
        return CTextFormat::Printf("%zu words, fewer than the 4 of the preamble", words.size());
    // The size_t operand makes the sum wide, so two counts of 65535 cannot wrap. For example,
    // counts 1 and 2 promise 6 data words.
    const std::size_t dataWords = 2 * (std::size_t{words[2]} + words[3]);
    if (dataWords > MaxDataWords)
        return CTextFormat::Printf("the counts promise %zu data words, more than %zu", dataWords,
                                   MaxDataWords);
    if (words.size() != PreambleWords + dataWords)
        return CTextFormat::Printf("%zu words where the counts promise %zu", words.size(),
                                   PreambleWords + dataWords);
    return {};
}

std::string CIrCode::RawFault(const std::vector<std::uint16_t>& words) {
    // Runs only after CountFault passed, so the preamble and every promised data word exist.
    if (words[1] == 0)
        return "a raw code needs a non-zero carrier word";
    // A length of exactly the preamble means both counts are zero.
    if (words.size() == PreambleWords)
        return "a raw code needs at least one burst pair";
    for (std::size_t i = PreambleWords; i < words.size(); ++i)
        if (words[i] == 0)
            return CTextFormat::Printf("burst word %zu has zero length", i);
    return {};
}

std::string CIrCode::PredefinedFault(const std::vector<std::uint16_t>& words) {
    const PredefinedForm* form = FindPredefined(words[0]);
    if (!form)
        return CTextFormat::Printf("unknown format %04x", static_cast<unsigned>(words[0]));
    if (words[1] != 0 && words[1] != Carrier36kHz)
        return CTextFormat::Printf("%s takes the carrier word 0000 or 0073", form->name);
    // For example, RC5x needs 0 once-pairs and 2 repeat pairs, which gives 4 data words, all
    // covered by its maxima.
    if (words[2] != 0 || words[3] != form->repeatPairs)
        return CTextFormat::Printf("%s takes 0 once-pairs and %zu repeat pairs", form->name,
                                   form->repeatPairs);
    // Each table entry has 2 x repeatPairs maxima, and CountFault fixed the word count to match,
    // so every index stays inside words.
    for (std::size_t i = 0; i < form->maxima.size(); ++i) {
        const std::uint16_t value = words[PreambleWords + i];
        if (value > form->maxima[i])
            return CTextFormat::Printf("%s %s %u is above %u", form->name, form->fields[i],
                                       static_cast<unsigned>(value),
                                       static_cast<unsigned>(form->maxima[i]));
    }
    return {};
}

std::optional<CIrCode> CIrCode::FromWords(std::vector<std::uint16_t> words, std::string* fault) {
    std::string problem = CountFault(words);
    // The format checks run only when the counts pass, since they index words without bounds
    // checks.
    if (problem.empty())
        problem = IsRawFormat(words[0]) ? RawFault(words) : PredefinedFault(words);
    if (!problem.empty()) {
        // With a null fault the reason is dropped; the caller sees only the empty optional.
        if (fault)
            *fault = problem;
        return std::nullopt;
    }
    return CIrCode(std::move(words));
}

std::optional<CIrCode> CIrCode::FromText(std::string_view text, std::string* fault) {
    std::optional<std::vector<std::uint16_t>> words = CIrText::ParseWords(text, fault);
    if (!words)
        return std::nullopt;
    // ParseWords fills fault itself on failure. The same pointer goes on, so a failed check in
    // FromWords overwrites it.
    return FromWords(std::move(*words), fault);
}

std::string CIrCode::ToText() const {
    return CIrText::FormatWords(m_words);
}

std::span<const std::uint16_t> CIrCode::GetOnceWords() const {
    // The subspan offsets rely on the counts checked when the instance was made.
    return std::span<const std::uint16_t>(m_words).subspan(PreambleWords, 2 * GetOncePairs());
}

std::span<const std::uint16_t> CIrCode::GetRepeatWords() const {
    return std::span<const std::uint16_t>(m_words).subspan(PreambleWords + 2 * GetOncePairs(),
                                                           2 * GetRepeatPairs());
}
