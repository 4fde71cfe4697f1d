<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RateFetch</name>
    <message numerus="yes">
        <source>Today&apos;s rate could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>Today&apos;s rate could not be fetched: it took longer than %n second.</numerusform>
            <numerusform>Today&apos;s rate could not be fetched: it took longer than %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The rates could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>The rates could not be fetched: it took longer than %n second.</numerusform>
            <numerusform>The rates could not be fetched: it took longer than %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RateHistory</name>
    <message numerus="yes">
        <source>%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</source>
        <extracomment>%n rates of the days from %1 to %2, in new shekels for one unit of the currency; then the lowest rate and its day, the highest and its day, the latest and its day.</extracomment>
        <translation>
            <numerusform>%n rate from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</numerusform>
            <numerusform>%n rates from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fetching the rates of the last %n day(s)…</source>
        <translation>
            <numerusform>Fetching the rates of the last day…</numerusform>
            <numerusform>Fetching the rates of the last %n days…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
