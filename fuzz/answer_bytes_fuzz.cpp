// The answer the helper hands the program, the one parser on the boundary between the two
// processes: any bytes either are refused or read as an answer that writes back as the very same
// bytes, never as the program's own HelperFailed, with a body only after answered and a where
// within its bound.

#include "get_helper/network_answer_bytes.h"

#include "fuzz/fuzz_input.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<NetworkAnswer> answer = AnswerFromBytes(bytes);
    if (!answer)
        return 0;
    fuzz::Require(AnswerBytes(*answer) == bytes, "an answer read writes back as the same bytes");
    fuzz::Require(answer->outcome != NetworkAnswer::Outcome::HelperFailed,
                  "the helper never speaks for the program");
    fuzz::Require(answer->outcome == NetworkAnswer::Outcome::Answered || answer->body.isEmpty(),
                  "only an answered outcome carries a body");
    fuzz::Require(answer->where.toUtf8().size() <= 4096, "where stays within its bound");
    fuzz::Require(answer->status >= 0 && answer->status <= 999, "a status has three digits");
    return 0;
}
