#pragma once

// Answers shaped like the banks' own, for the tests of the readers and of today's rate: the
// European Central Bank's daily and 90-day files, and the Bank of Israel's SDMX-CSV.

#include <string>
#include <utility>
#include <vector>

// One day of the European Central Bank's file: its USD and ILS rates to the euro; an empty rate
// leaves that currency out.
struct EcbDay {
    std::string day;
    std::string dollars;
    std::string shekels;
};

// One currency's rate in a day of the European Central Bank's file: units of it for one euro.
struct EcbRate {
    std::string currency;
    std::string rate;
};

// The bank's file with these days, in the order given, each with its rates in the order given.
inline std::string
ecbRatesFile(const std::vector<std::pair<std::string, std::vector<EcbRate>>>& days) {
    std::string cubes;
    for (const auto& [day, rates] : days) {
        cubes += "\t\t<Cube time='" + day + "'>\n";
        for (const EcbRate& rate : rates)
            cubes += "\t\t\t<Cube currency='" + rate.currency + "' rate='" + rate.rate + "'/>\n";
        cubes += "\t\t</Cube>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
           "\t</gesmes:Sender>\n"
           "\t<Cube>\n" +
           cubes + "\t</Cube>\n</gesmes:Envelope>\n";
}

// The bank's file with these days, in the order given (the bank writes the latest first), each
// with other currencies around USD and ILS.
inline std::string ecbFile(const std::vector<EcbDay>& days) {
    std::vector<std::pair<std::string, std::vector<EcbRate>>> rated;
    for (const EcbDay& day : days) {
        std::vector<EcbRate> rates{{"JPY", "162.43"}};
        if (!day.dollars.empty())
            rates.push_back({"USD", day.dollars});
        rates.push_back({"GBP", "0.8612"});
        if (!day.shekels.empty())
            rates.push_back({"ILS", day.shekels});
        rated.emplace_back(day.day, std::move(rates));
    }
    return ecbRatesFile(rated);
}

// The daily file with this day and these USD and ILS rates among others.
inline std::string bankFile(const std::string& day, const std::string& dollars,
                            const std::string& shekels) {
    return ecbFile({{day, dollars, shekels}});
}

// The Bank of Israel's header line, as it documents it.
inline const std::string kBoiHeader =
    "SERIES_CODE,FREQ,BASE_CURRENCY,COUNTER_CURRENCY,UNIT_MEASURE,DATA_TYPE,DATA_SOURCE,"
    "TIME_COLLECT,CONF_STATUS,PUB_WEBSITE,UNIT_MULT,COMMENTS,TIME_PERIOD,OBS_VALUE,"
    "RELEASE_STATUS\n";

// One line under kBoiHeader: the dollar's representative rate of day, value shekels for
// 10^multiplier dollars.
inline std::string boiLine(const std::string& day, const std::string& value,
                           const std::string& multiplier = "0",
                           const std::string& series = "RER_USD_ILS") {
    return series + ",D,USD,ILS,ILS,OF00,BOI_MRKT,V,F,Y," + multiplier + ",," + day + "," + value +
           ",YP\n";
}

// The Bank of Israel's answer with these days and values, in the order given.
inline std::string boiAnswer(const std::vector<std::pair<std::string, std::string>>& days) {
    std::string answer = kBoiHeader;
    for (const auto& [day, value] : days)
        answer += boiLine(day, value);
    return answer;
}

// file with every piece in it replaced.
inline std::string replaced(std::string file, const std::string& piece,
                            const std::string& replacement) {
    for (auto at = file.find(piece); at != std::string::npos;
         at = file.find(piece, at + replacement.size()))
        file.replace(at, piece.size(), replacement);
    return file;
}

// A document type declaring an entity, put before the root of file.
inline std::string withEntity(const std::string& file) {
    return replaced(file, "<gesmes:Envelope",
                    "<!DOCTYPE gesmes:Envelope [<!ENTITY usd \"1.0802\">]>\n<gesmes:Envelope");
}
