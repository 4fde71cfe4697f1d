#pragma once

// The euro reference rates the European Central Bank publishes each working day, read into the
// one rate the currency window keeps: new shekels for one US dollar.
//
// The answer is an XML document: a gesmes:Envelope holding a Cube, which holds one Cube with a
// time attribute (YYYY-MM-DD), which holds one Cube per currency with currency and rate
// attributes, the rate being units of that currency for one euro. Only the first dated Cube
// counts. The document is refused whole when it is not well formed, declares a DTD or refers to
// an entity, lacks USD or ILS, gives either as anything but a plain positive decimal number
// (digits with at most one '.': no sign, no exponent), gives shekels per dollar outside 0.1 to
// 100, or is dated after today.

#include <QByteArray>
#include <QDate>

#include <optional>

struct ReferenceRate {
    // ILS ÷ USD, rounded as the rate the user would get by typing its shown text into Change, so
    // that the rate in use is the one CC.ini gives back at the next start.
    float rate;
    QDate day;
};

std::optional<ReferenceRate> ReadReferenceRates(const QByteArray& answer, QDate today);
