<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutText</name>
    <message>
        <source>About Converter</source>
        <translation>О программе «Конвертер»</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Свободная программа, распространяется по лицензии MIT.</translation>
    </message>
    <message>
        <source>Source code: %1</source>
        <translation>Исходный код: %1</translation>
    </message>
    <message>
        <source>Issue tracker: %1</source>
        <translation>Сообщить об ошибке: %1</translation>
    </message>
    <message>
        <source>Converter %1</source>
        <extracomment>The program&apos;s name and %1 its version, as &quot;Converter 1.0.0&quot;.</extracomment>
        <translation>Конвертер %1</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies.</source>
        <translation>Пересчитывает температуру, время и валюты.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Environment:</source>
        <translation>Переменные окружения:</translation>
    </message>
    <message>
        <source>The language of the windows: the first of these that is set decides, Hebrew, Arabic or Russian where it asks for one of them, English otherwise.</source>
        <translation>Язык интерфейса определяется первой заданной из этих переменных: иврит, арабский или русский, если она указывает на один из них, иначе — английский.</translation>
    </message>
    <message>
        <source>Converts temperatures, times and currencies, in three windows switched from the View menu.</source>
        <translation>Пересчитывает температуру, время и валюты в трёх окнах, которые переключаются в меню «Вид».</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Показывает версию программы и завершает работу.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>The options of every Qt program, taken as Qt takes them.</source>
        <translation>Параметры, общие для всех программ на Qt; их обрабатывает сам Qt.</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>для параметра %1 нужно значение</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>лишний аргумент: %1</translation>
    </message>
    <message>
        <source>the answer could not be written: %1</source>
        <translation>не удалось записать ответ: %1</translation>
    </message>
</context>
<context>
    <name>CurrencyNames</name>
    <message>
        <source>US dollar (USD)</source>
        <translation>Доллар США (USD)</translation>
    </message>
    <message>
        <source>$USD</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Euro (EUR)</source>
        <translation>Евро (EUR)</translation>
    </message>
    <message>
        <source>€EUR</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Pound sterling (GBP)</source>
        <translation>Фунт стерлингов (GBP)</translation>
    </message>
    <message>
        <source>£GBP</source>
        <translation>£</translation>
    </message>
    <message>
        <source>Japanese yen (JPY)</source>
        <translation>Японская иена (JPY)</translation>
    </message>
    <message>
        <source>¥JPY</source>
        <translation>¥</translation>
    </message>
    <message>
        <source>Swiss franc (CHF)</source>
        <translation>Швейцарский франк (CHF)</translation>
    </message>
    <message>
        <source>CHF</source>
        <translation>CHF</translation>
    </message>
    <message>
        <source>Australian dollar (AUD)</source>
        <translation>Австралийский доллар (AUD)</translation>
    </message>
    <message>
        <source>$AUD</source>
        <translation>AUD</translation>
    </message>
    <message>
        <source>Canadian dollar (CAD)</source>
        <translation>Канадский доллар (CAD)</translation>
    </message>
    <message>
        <source>$CAD</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>Danish krone (DKK)</source>
        <translation>Датская крона (DKK)</translation>
    </message>
    <message>
        <source>DKK</source>
        <translation>DKK</translation>
    </message>
    <message>
        <source>Norwegian krone (NOK)</source>
        <translation>Норвежская крона (NOK)</translation>
    </message>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Swedish krona (SEK)</source>
        <translation>Шведская крона (SEK)</translation>
    </message>
    <message>
        <source>SEK</source>
        <translation>SEK</translation>
    </message>
    <message>
        <source>South African rand (ZAR)</source>
        <translation>Южноафриканский рэнд (ZAR)</translation>
    </message>
    <message>
        <source>ZAR</source>
        <translation>ZAR</translation>
    </message>
    <message>
        <source>Jordanian dinar (JOD)</source>
        <translation>Иорданский динар (JOD)</translation>
    </message>
    <message>
        <source>JOD</source>
        <translation>JOD</translation>
    </message>
    <message>
        <source>Egyptian pound (EGP)</source>
        <translation>Египетский фунт (EGP)</translation>
    </message>
    <message>
        <source>EGP</source>
        <translation>EGP</translation>
    </message>
    <message>
        <source>Lebanese pound (LBP)</source>
        <translation>Ливанский фунт (LBP)</translation>
    </message>
    <message>
        <source>LBP</source>
        <translation>LBP</translation>
    </message>
    <message>
        <source>in new shekels for one US dollar</source>
        <translation>новых шекелей за 1&#xa0;доллар США</translation>
    </message>
    <message>
        <source>in new shekels for one euro</source>
        <translation>новых шекелей за 1&#xa0;евро</translation>
    </message>
    <message>
        <source>in new shekels for one pound sterling</source>
        <translation>новых шекелей за 1&#xa0;фунт стерлингов</translation>
    </message>
    <message>
        <source>in new shekels for one Japanese yen</source>
        <translation>новых шекелей за 1&#xa0;японскую иену</translation>
    </message>
    <message>
        <source>in new shekels for one Swiss franc</source>
        <translation>новых шекелей за 1&#xa0;швейцарский франк</translation>
    </message>
    <message>
        <source>in new shekels for one Australian dollar</source>
        <translation>новых шекелей за 1&#xa0;австралийский доллар</translation>
    </message>
    <message>
        <source>in new shekels for one Canadian dollar</source>
        <translation>новых шекелей за 1&#xa0;канадский доллар</translation>
    </message>
    <message>
        <source>in new shekels for one Danish krone</source>
        <translation>новых шекелей за 1&#xa0;датскую крону</translation>
    </message>
    <message>
        <source>in new shekels for one Norwegian krone</source>
        <translation>новых шекелей за 1&#xa0;норвежскую крону</translation>
    </message>
    <message>
        <source>in new shekels for one Swedish krona</source>
        <translation>новых шекелей за 1&#xa0;шведскую крону</translation>
    </message>
    <message>
        <source>in new shekels for one South African rand</source>
        <translation>новых шекелей за 1&#xa0;южноафриканский рэнд</translation>
    </message>
    <message>
        <source>in new shekels for one Jordanian dinar</source>
        <translation>новых шекелей за 1&#xa0;иорданский динар</translation>
    </message>
    <message>
        <source>in new shekels for one Egyptian pound</source>
        <translation>новых шекелей за 1&#xa0;египетский фунт</translation>
    </message>
    <message>
        <source>in new shekels for one Lebanese pound</source>
        <translation>новых шекелей за 1&#xa0;ливанский фунт</translation>
    </message>
</context>
<context>
    <name>CurrencyText</name>
    <message>
        <source>1,000</source>
        <extracomment>A thousand as the converted amounts write it, for the mark between each group of three digits: &quot;1,000&quot;, or &quot;1 000&quot; with a no-break space where a comma is the decimal mark. No direction marks. &apos;.&apos; is the decimal point in every language, so the mark is never &apos;.&apos;.</extracomment>
        <translation>1&#xa0;000</translation>
    </message>
    <message>
        <source>Current currency: 1 %2 = %1 ₪Nis</source>
        <extracomment>%1 is the number of new shekels that one unit of the currency buys; %2 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>Текущий курс: 1&#xa0;%2 = %1&#xa0;₪</translation>
    </message>
    <message>
        <source>Current currency: no rate of %1 yet</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>Текущий курс: для %1 курс ещё не задан</translation>
    </message>
    <message>
        <source>Converted value: %1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is the amount of the currency as typed, %2 the new shekels it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>Результат пересчёта: %1&#xa0;%3 = %2&#xa0;₪</translation>
    </message>
    <message>
        <source>Converted value: %1 Nis = %2 %3</source>
        <extracomment>%1 is the amount of new shekels as typed, %2 the amount of the currency it comes to, %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>Результат пересчёта: %1&#xa0;₪ = %2&#xa0;%3</translation>
    </message>
</context>
<context>
    <name>DayField</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <extracomment>The button that accepts a box or a prompt.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes a prompt or a dialog without doing anything.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error!</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>C° to F°</source>
        <translation>°C в °F</translation>
    </message>
    <message>
        <source>Celsius to Fahrenheit</source>
        <translation>Из градусов Цельсия в градусы Фаренгейта</translation>
    </message>
    <message>
        <source>F° to C°</source>
        <translation>°F в °C</translation>
    </message>
    <message>
        <source>Fahrenheit to Celsius</source>
        <translation>Из градусов Фаренгейта в градусы Цельсия</translation>
    </message>
    <message>
        <source>C° to K°</source>
        <translation>°C в K</translation>
    </message>
    <message>
        <source>Celsius to Kelvin</source>
        <translation>Из градусов Цельсия в кельвины</translation>
    </message>
    <message>
        <source>K° to C°</source>
        <translation>K в °C</translation>
    </message>
    <message>
        <source>Kelvin to Celsius</source>
        <translation>Из кельвинов в градусы Цельсия</translation>
    </message>
    <message>
        <source>F° to K°</source>
        <translation>°F в K</translation>
    </message>
    <message>
        <source>Fahrenheit to Kelvin</source>
        <translation>Из градусов Фаренгейта в кельвины</translation>
    </message>
    <message>
        <source>K° to F°</source>
        <translation>K в °F</translation>
    </message>
    <message>
        <source>Kelvin to Fahrenheit</source>
        <translation>Из кельвинов в градусы Фаренгейта</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Converts the temperature in the chosen direction</source>
        <translation>Пересчитывает температуру в выбранном направлении</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the converted temperature</source>
        <translation>Копирует полученную температуру в буфер обмена</translation>
    </message>
    <message>
        <source>Temperature to convert</source>
        <translation>Исходная температура</translation>
    </message>
    <message>
        <source>Converted temperature</source>
        <translation>Полученная температура</translation>
    </message>
    <message>
        <source>Result of the last conversion, to two decimal places; read-only</source>
        <translation>Результат последнего пересчёта, округлённый до сотых; только для чтения</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The error&apos;s number and its description, as &quot;6: Overflow&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>A month is 4 weeks and a year is 12 such months (336 days).</source>
        <translation>Месяц — это 4&#xa0;недели, а год — 12&#xa0;таких месяцев (336&#xa0;дней).</translation>
    </message>
    <message>
        <source>Number here:</source>
        <translation>Число секунд:</translation>
    </message>
    <message>
        <source>Seconds to convert</source>
        <translation>Секунды для пересчёта</translation>
    </message>
    <message>
        <source>A number of seconds, at least 1</source>
        <translation>Число секунд, не меньше 1</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Breaks the seconds down into years, months, weeks, days, hours, minutes and seconds</source>
        <translation>Раскладывает секунды на годы, месяцы, недели, дни, часы, минуты и секунды</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the breakdown, once there is one</source>
        <translation>Копирует результат в буфер обмена (когда он уже получен)</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>The name of the amount box beside a unit, as &quot;Years amount&quot;.</extracomment>
        <translation>%1: количество</translation>
    </message>
    <message>
        <source>Number of %1, 1 to %2</source>
        <extracomment>%1 is the unit (&quot;years&quot;), %2 the largest amount.</extracomment>
        <translation>Число %1: от 1 до %2</translation>
    </message>
    <message>
        <source>Adds the ticked amounts up into seconds</source>
        <translation>Переводит отмеченные величины в секунды и складывает их</translation>
    </message>
    <message>
        <source>Copies the total, once there is one</source>
        <translation>Копирует итог в буфер обмена (когда он уже получен)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Number to Time Converter</source>
        <translation>Пересчёт &amp;из секунд</translation>
    </message>
    <message>
        <source>&amp;Time to Number Converter</source>
        <translation>Пересчёт &amp;в секунды</translation>
    </message>
    <message>
        <source>Time to Numbers Converter</source>
        <translation>Конвертер времени: в секунды</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>Конвертер времени: из секунд</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>$USD to ₪Nis</source>
        <translation>Доллары ($) в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $USD</source>
        <translation>Шекели (₪) в доллары ($)</translation>
    </message>
    <message>
        <source>US dollars to new shekels</source>
        <translation>Из долларов США в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to US dollars</source>
        <translation>Из новых шекелей в доллары США</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Change currency</source>
        <translation>Изменить курс</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one US dollar</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один доллар США</translation>
    </message>
    <message>
        <source>Number to convert:</source>
        <translation>Сумма для пересчёта:</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>Сумма для пересчёта</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Converted value:</source>
        <translation>Результат пересчёта:</translation>
    </message>
    <message>
        <source>Fetches today&apos;s reference rate from the European Central Bank</source>
        <translation>Загружает сегодняшний справочный курс Европейского центрального банка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Rate</source>
        <translation>&amp;Курс на сегодня</translation>
    </message>
    <message>
        <source>Today&apos;s Rate</source>
        <translation>Курс на сегодня</translation>
    </message>
    <message>
        <source>Today&apos;s rate</source>
        <translation>Курс на сегодня</translation>
    </message>
    <message>
        <source>You must enter a value to convert</source>
        <translation>Введите сумму для пересчёта.</translation>
    </message>
    <message>
        <source>The currency rate is 0: set a rate with Change first.</source>
        <translation>Курс равен 0: сначала задайте курс кнопкой «Изменить».</translation>
    </message>
    <message>
        <source>The value is too large to convert.</source>
        <translation>Сумма слишком велика для пересчёта.</translation>
    </message>
    <message>
        <source>Rate &amp;Source</source>
        <translation>&amp;Источник курса</translation>
    </message>
    <message>
        <source>&amp;Bank of Israel (representative rate)</source>
        <translation>&amp;Банк Израиля (представительский курс)</translation>
    </message>
    <message>
        <source>&amp;European Central Bank (reference rate)</source>
        <translation>&amp;Европейский центральный банк (справочный курс)</translation>
    </message>
    <message>
        <source>Fetches today&apos;s representative rate from the Bank of Israel</source>
        <translation>Загружает сегодняшний представительский курс Банка Израиля</translation>
    </message>
    <message>
        <source>Rate &amp;History…</source>
        <translation>И&amp;стория курса…</translation>
    </message>
    <message>
        <source>Shows the rates of the last 90 days and takes the rate of any day</source>
        <translation>Показывает курсы за последние 90 дней и позволяет выбрать курс на любой день</translation>
    </message>
    <message>
        <source>€EUR to ₪Nis</source>
        <translation>Евро (€) в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to €EUR</source>
        <translation>Шекели (₪) в евро (€)</translation>
    </message>
    <message>
        <source>Euros to new shekels</source>
        <translation>Из евро в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to euros</source>
        <translation>Из новых шекелей в евро</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one euro</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один евро</translation>
    </message>
    <message>
        <source>£GBP to ₪Nis</source>
        <translation>Фунты (£) в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to £GBP</source>
        <translation>Шекели (₪) в фунты (£)</translation>
    </message>
    <message>
        <source>Pounds sterling to new shekels</source>
        <translation>Из фунтов стерлингов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to pounds sterling</source>
        <translation>Из новых шекелей в фунты стерлингов</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one pound sterling</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один фунт стерлингов</translation>
    </message>
    <message>
        <source>¥JPY to ₪Nis</source>
        <translation>Иены (¥) в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ¥JPY</source>
        <translation>Шекели (₪) в иены (¥)</translation>
    </message>
    <message>
        <source>Japanese yen to new shekels</source>
        <translation>Из японских иен в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Japanese yen</source>
        <translation>Из новых шекелей в японские иены</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Japanese yen</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит одна японская иена</translation>
    </message>
    <message>
        <source>CHF to ₪Nis</source>
        <translation>CHF в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to CHF</source>
        <translation>Шекели (₪) в CHF</translation>
    </message>
    <message>
        <source>Swiss francs to new shekels</source>
        <translation>Из швейцарских франков в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Swiss francs</source>
        <translation>Из новых шекелей в швейцарские франки</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swiss franc</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один швейцарский франк</translation>
    </message>
    <message>
        <source>$AUD to ₪Nis</source>
        <translation>AUD в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $AUD</source>
        <translation>Шекели (₪) в AUD</translation>
    </message>
    <message>
        <source>Australian dollars to new shekels</source>
        <translation>Из австралийских долларов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Australian dollars</source>
        <translation>Из новых шекелей в австралийские доллары</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Australian dollar</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один австралийский доллар</translation>
    </message>
    <message>
        <source>$CAD to ₪Nis</source>
        <translation>CAD в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to $CAD</source>
        <translation>Шекели (₪) в CAD</translation>
    </message>
    <message>
        <source>Canadian dollars to new shekels</source>
        <translation>Из канадских долларов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Canadian dollars</source>
        <translation>Из новых шекелей в канадские доллары</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Canadian dollar</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один канадский доллар</translation>
    </message>
    <message>
        <source>DKK to ₪Nis</source>
        <translation>DKK в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to DKK</source>
        <translation>Шекели (₪) в DKK</translation>
    </message>
    <message>
        <source>Danish kroner to new shekels</source>
        <translation>Из датских крон в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Danish kroner</source>
        <translation>Из новых шекелей в датские кроны</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Danish krone</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит одна датская крона</translation>
    </message>
    <message>
        <source>NOK to ₪Nis</source>
        <translation>NOK в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to NOK</source>
        <translation>Шекели (₪) в NOK</translation>
    </message>
    <message>
        <source>Norwegian kroner to new shekels</source>
        <translation>Из норвежских крон в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Norwegian kroner</source>
        <translation>Из новых шекелей в норвежские кроны</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Norwegian krone</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит одна норвежская крона</translation>
    </message>
    <message>
        <source>SEK to ₪Nis</source>
        <translation>SEK в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to SEK</source>
        <translation>Шекели (₪) в SEK</translation>
    </message>
    <message>
        <source>Swedish kronor to new shekels</source>
        <translation>Из шведских крон в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Swedish kronor</source>
        <translation>Из новых шекелей в шведские кроны</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Swedish krona</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит одна шведская крона</translation>
    </message>
    <message>
        <source>ZAR to ₪Nis</source>
        <translation>ZAR в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to ZAR</source>
        <translation>Шекели (₪) в ZAR</translation>
    </message>
    <message>
        <source>South African rand to new shekels</source>
        <translation>Из южноафриканских рэндов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to South African rand</source>
        <translation>Из новых шекелей в южноафриканские рэнды</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one South African rand</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один южноафриканский рэнд</translation>
    </message>
    <message>
        <source>JOD to ₪Nis</source>
        <translation>JOD в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to JOD</source>
        <translation>Шекели (₪) в JOD</translation>
    </message>
    <message>
        <source>Jordanian dinars to new shekels</source>
        <translation>Из иорданских динаров в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Jordanian dinars</source>
        <translation>Из новых шекелей в иорданские динары</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Jordanian dinar</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один иорданский динар</translation>
    </message>
    <message>
        <source>EGP to ₪Nis</source>
        <translation>EGP в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to EGP</source>
        <translation>Шекели (₪) в EGP</translation>
    </message>
    <message>
        <source>Egyptian pounds to new shekels</source>
        <translation>Из египетских фунтов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Egyptian pounds</source>
        <translation>Из новых шекелей в египетские фунты</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Egyptian pound</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один египетский фунт</translation>
    </message>
    <message>
        <source>LBP to ₪Nis</source>
        <translation>LBP в шекели (₪)</translation>
    </message>
    <message>
        <source>₪Nis to LBP</source>
        <translation>Шекели (₪) в LBP</translation>
    </message>
    <message>
        <source>Lebanese pounds to new shekels</source>
        <translation>Из ливанских фунтов в новые шекели</translation>
    </message>
    <message>
        <source>New shekels to Lebanese pounds</source>
        <translation>Из новых шекелей в ливанские фунты</translation>
    </message>
    <message>
        <source>Asks for a new rate, in new shekels for one Lebanese pound</source>
        <translation>Запрашивает новый курс: сколько новых шекелей стоит один ливанский фунт</translation>
    </message>
    <message>
        <source>&amp;Currency</source>
        <translation>&amp;Валюта</translation>
    </message>
    <message>
        <source>There is no rate of %1 yet: set one with Change or Today&apos;s Rate first.</source>
        <extracomment>%1 is the currency as a sentence writes it after an amount (&quot;€EUR&quot;).</extracomment>
        <translation>Для %1 курс ещё не задан: сначала задайте его кнопкой «Изменить» или «Курс на сегодня».</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Every window</source>
        <translation>Во всех окнах</translation>
    </message>
    <message>
        <source>Open the first menu</source>
        <translation>Открыть первое меню</translation>
    </message>
    <message>
        <source>Previous or next published day</source>
        <translation>Предыдущий или следующий день с курсом</translation>
    </message>
    <message>
        <source>First or last published day</source>
        <translation>Первый или последний день с курсом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A week back or forward</source>
        <translation>На неделю назад или вперёд</translation>
    </message>
    <message>
        <source>The Day field&apos;s calendar</source>
        <translation>Календарь поля «Дата»</translation>
    </message>
</context>
<context>
    <name>NumericError</name>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RateFetch</name>
    <message>
        <source>Today&apos;s rate could not be fetched: there is no connection to %1.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курс на сегодня: нет соединения с сервером %1.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was not a rate file.</source>
        <translation>Не удалось получить курс на сегодня: сервер прислал не файл курсов.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>Не удалось получить курс на сегодня: сервер вернул код %1.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>Не удалось получить курс на сегодня: адрес %1 не подходит — программа обращается только к адресам https и к адресам на этом компьютере.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the address %1 is not one the program uses, as it is neither https nor on this computer.</source>
        <extracomment>%1 is the address as it was given.</extracomment>
        <translation>Не удалось получить курсы: адрес %1 не подходит — программа обращается только к адресам https и к адресам на этом компьютере.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: there is no connection to %1.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курсы: нет соединения с сервером %1.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server answered with status %1.</source>
        <extracomment>%1 is the HTTP status, as 404.</extracomment>
        <translation>Не удалось получить курсы: сервер вернул код %1.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>Не удалось получить курс на сегодня: сервер перенаправил запрос на %1, а это не https-адрес.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the server sent the request on to %1, which is not an https address.</source>
        <extracomment>%1 is the address the server sent the request on to.</extracomment>
        <translation>Не удалось получить курсы: сервер перенаправил запрос на %1, а это не https-адрес.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курс на сегодня: ответ сервера %1 пришёл не полностью.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer from %1 did not arrive whole.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курсы: ответ сервера %1 пришёл не полностью.</translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s rate could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>Не удалось получить курс на сегодня: ответ не пришёл за %n&#xa0;секунду.</numerusform>
            <numerusform>Не удалось получить курс на сегодня: ответ не пришёл за %n&#xa0;секунды.</numerusform>
            <numerusform>Не удалось получить курс на сегодня: ответ не пришёл за %n&#xa0;секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The rates could not be fetched: it took longer than %n second(s).</source>
        <translation>
            <numerusform>Не удалось получить курсы: ответ не пришёл за %n&#xa0;секунду.</numerusform>
            <numerusform>Не удалось получить курсы: ответ не пришёл за %n&#xa0;секунды.</numerusform>
            <numerusform>Не удалось получить курсы: ответ не пришёл за %n&#xa0;секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was not a rate file.</source>
        <translation>Не удалось получить курсы: сервер прислал не файл курсов.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer held no rate.</source>
        <translation>Не удалось получить курс на сегодня: в ответе не было курса.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank published no rate in those days.</source>
        <translation>Не удалось получить курсы: за этот период банк не публиковал курсов.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курс на сегодня: последний курс банка — на %1, больше двух недель назад.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the bank&apos;s latest rate is of %1, more than two weeks ago.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курсы: последний курс банка — на %1, больше двух недель назад.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курс на сегодня: в ответе курс на будущую дату (%1).</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer gives a rate of %1, a day still to come.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курсы: в ответе курс на будущую дату (%1).</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>Не удалось получить курс на сегодня: курс на %1 составляет %2&#xa0;₪ за доллар — это вне допустимого диапазона (от 0.1 до 100).</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for a dollar, outside 0.1 to 100.</source>
        <extracomment>%1 is a date, %2 a number of new shekels.</extracomment>
        <translation>Не удалось получить курсы: курс на %1 составляет %2&#xa0;₪ за доллар — это вне допустимого диапазона (от 0.1 до 100).</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курс на сегодня: вспомогательная программа %1, которая загружает курсы, не найдена.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is missing.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курсы: вспомогательная программа %1, которая их загружает, не найдена.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курс на сегодня: сертификат %1 не прошёл проверку.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the certificate of %1 could not be verified.</source>
        <extracomment>%1 is the server&apos;s name.</extracomment>
        <translation>Не удалось получить курсы: сертификат %1 не прошёл проверку.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer was too large to be a rate file.</source>
        <translation>Не удалось получить курс на сегодня: ответ слишком велик для файла курсов.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer was too large to be a rate file.</source>
        <translation>Не удалось получить курсы: ответ слишком велик для файла курсов.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курс на сегодня: в ответе не читается курс на %1.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the answer&apos;s rate of %1 could not be read.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Не удалось получить курсы: в ответе не читается курс на %1.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>Не удалось получить курс на сегодня: в ответе не читается строка %1.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: line %1 of the answer could not be read.</source>
        <extracomment>%1 is the number of a line of the answer, counted from 1.</extracomment>
        <translation>Не удалось получить курсы: в ответе не читается строка %1.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курс на сегодня: вспомогательная программа %1, которая загружает курсы, не запущена: её могут изменить другие пользователи.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, is not run: others may change it.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курсы: вспомогательная программа %1, которая их загружает, не запущена: её могут изменить другие пользователи.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курс на сегодня: не удалось запустить вспомогательную программу %1, которая загружает курсы.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, could not be started.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курсы: не удалось запустить вспомогательную программу %1, которая их загружает.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курс на сегодня: вспомогательная программа %1, которая загружает курсы, завершилась с ошибкой.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, stopped with an error.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курсы: вспомогательная программа %1, которая их загружает, завершилась с ошибкой.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курс на сегодня: вспомогательная программа %1, которая загружает курсы, дала ответ, который эта копия программы не может прочитать.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: %1, the part of the program that fetches rates, gave an answer this copy of the program cannot read.</source>
        <extracomment>%1 is the path of the program&apos;s helper that makes the request.</extracomment>
        <translation>Не удалось получить курсы: вспомогательная программа %1, которая их загружает, дала ответ, который эта копия программы не может прочитать.</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>Не удалось получить курс на сегодня: курс на %1 составляет %2&#xa0;₪ за 1&#xa0;%3 — это вне допустимого диапазона (от %4 до %5).</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the rate of %1 gives %2 new shekels for 1 %3, outside %4 to %5.</source>
        <extracomment>%1 is a date, %2 a number of new shekels, %3 the currency&apos;s code (as JPY), %4 and %5 the lowest and highest number of new shekels for one unit the program takes.</extracomment>
        <translation>Не удалось получить курсы: курс на %1 составляет %2&#xa0;₪ за 1&#xa0;%3 — это вне допустимого диапазона (от %4 до %5).</translation>
    </message>
    <message>
        <source>Today&apos;s rate could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>Не удалось получить курс на сегодня: Европейский центральный банк не публикует курс %1, но Банк Израиля его публикует.</translation>
    </message>
    <message>
        <source>The rates could not be fetched: the European Central Bank publishes no rate for %1, but the Bank of Israel does.</source>
        <extracomment>%1 is the currency&apos;s code, as JOD.</extracomment>
        <translation>Не удалось получить курсы: Европейский центральный банк не публикует курс %1, но Банк Израиля его публикует.</translation>
    </message>
</context>
<context>
    <name>RateHistory</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the rate history and its rate in new shekels for one unit of the currency: &quot;12.12.2026: 3.6720&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates over time</source>
        <translation>Динамика курса</translation>
    </message>
    <message numerus="yes">
        <source>%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.</source>
        <extracomment>%n rates of the days from %1 to %2, in new shekels for one unit of the currency; then the lowest rate and its day, the highest and its day, the latest and its day.</extracomment>
        <translation>
            <numerusform>%n&#xa0;курс с %1 по %2: минимальный — %3 (%4), максимальный — %5 (%6), последний — %7 (%8).</numerusform>
            <numerusform>%n&#xa0;курса с %1 по %2: минимальный — %3 (%4), максимальный — %5 (%6), последний — %7 (%8).</numerusform>
            <numerusform>%n&#xa0;курсов с %1 по %2: минимальный — %3 (%4), максимальный — %5 (%6), последний — %7 (%8).</numerusform>
        </translation>
    </message>
    <message>
        <source>Lowest %1</source>
        <extracomment>The lowest rate of the chart, marked on it.</extracomment>
        <translation>Минимум %1</translation>
    </message>
    <message>
        <source>Highest %1</source>
        <extracomment>The highest rate of the chart, marked on it.</extracomment>
        <translation>Максимум %1</translation>
    </message>
    <message>
        <source>Latest %1</source>
        <extracomment>The latest rate of the chart, marked on it.</extracomment>
        <translation>Последний %1</translation>
    </message>
    <message>
        <source>In use %1 ↑</source>
        <extracomment>The rate in use, above every rate of the chart.</extracomment>
        <translation>Текущий %1 ↑</translation>
    </message>
    <message>
        <source>In use %1 ↓</source>
        <extracomment>The rate in use, below every rate of the chart.</extracomment>
        <translation>Текущий %1 ↓</translation>
    </message>
    <message>
        <source>In use %1</source>
        <extracomment>The rate in use, drawn as a level line across the chart.</extracomment>
        <translation>Текущий %1</translation>
    </message>
    <message>
        <source>No rate was published on or before %1.</source>
        <extracomment>%1 is the day chosen.</extracomment>
        <translation>Ни на %1, ни на более ранние дни курс не публиковался.</translation>
    </message>
    <message numerus="yes">
        <source>Fetching the rates of the last %n day(s)…</source>
        <translation>
            <numerusform>Загрузка курсов за последний %n&#xa0;день…</numerusform>
            <numerusform>Загрузка курсов за последние %n&#xa0;дня…</numerusform>
            <numerusform>Загрузка курсов за последние %n&#xa0;дней…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetching the rates up to %1…</source>
        <extracomment>%1 is the day chosen; the rates of the days before it are fetched too.</extracomment>
        <translation>Загрузка курсов до %1 включительно…</translation>
    </message>
    <message>
        <source>Lowest, highest and latest %1</source>
        <extracomment>Every rate of the chart is the same (or there is only one), marked on its latest day.</extracomment>
        <translation>Мин., макс. и последний %1</translation>
    </message>
    <message>
        <source>Lowest and latest %1</source>
        <extracomment>The latest rate of the chart is also its lowest, marked on it.</extracomment>
        <translation>Последний и минимальный %1</translation>
    </message>
    <message>
        <source>Highest and latest %1</source>
        <extracomment>The latest rate of the chart is also its highest, marked on it.</extracomment>
        <translation>Последний и максимальный %1</translation>
    </message>
    <message>
        <source>That is not a day: type one as %1.</source>
        <extracomment>Said when the text typed in the Day field is not a whole day of the calendar (2026-02-30, or a day half typed); %1 is a day written as the field takes it.</extracomment>
        <translation>Это не дата: введите дату в виде %1.</translation>
    </message>
    <message>
        <source>%1 is a day still to come.</source>
        <extracomment>Said when the day typed in the Day field is after today; %1 is that day.</extracomment>
        <translation>Дата %1 ещё не наступила.</translation>
    </message>
    <message>
        <source>The rates reach back only to %1.</source>
        <extracomment>Said when the day typed in the Day field is before %1, the first day whose rate can be chosen.</extracomment>
        <translation>Курсы доступны только начиная с %1.</translation>
    </message>
    <message>
        <source>Fetching the rates from %1 on…</source>
        <extracomment>%1 is the first day whose rate is fetched; the rates kept of the days before it are drawn.</extracomment>
        <translation>Загрузка курсов начиная с %1…</translation>
    </message>
    <message>
        <source>Shown are the rates kept earlier; those from %1 on may be missing.</source>
        <extracomment>Said when the rates from %1 on could not be fetched and the chart shows those kept from an earlier fetch; the sentence that says what went wrong follows on a line of its own.</extracomment>
        <translation>Показаны сохранённые ранее курсы; курсов начиная с %1 может не хватать.</translation>
    </message>
    <message>
        <source>Rate of %1: 1 %3 = %2 ₪Nis</source>
        <extracomment>%1 is a day, %2 the rate published for it: new shekels for one unit of the currency; %3 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>Курс на %1: 1&#xa0;%3 = %2&#xa0;₪</translation>
    </message>
    <message>
        <source>No rate was published on %1, a %2; the rate of %3 is in force: 1 %5 = %4 ₪Nis.</source>
        <extracomment>%1 is the day chosen and %2 its weekday, as &quot;Sunday&quot;; %3 is the last day before it with a rate, %4 that rate in new shekels for one unit of the currency; %5 the currency as a sentence writes it after an amount (&quot;$USD&quot;, &quot;€EUR&quot;).</extracomment>
        <translation>На %1 (%2) курс не публиковался; действует курс на %3: 1&#xa0;%5 = %4&#xa0;₪.</translation>
    </message>
    <message>
        <source>The rate of %1 has not been fetched yet.</source>
        <extracomment>%1 is the day chosen; neither its rate nor the rate in force on it has been fetched from the bank yet: the fetch is still running, or it failed.</extracomment>
        <translation>Курс на %1 ещё не загружен.</translation>
    </message>
</context>
<context>
    <name>RateHistoryDialog</name>
    <message>
        <source>Rate History</source>
        <translation>История курса</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>&amp;Use This Rate</source>
        <translation>&amp;Использовать этот курс</translation>
    </message>
    <message>
        <source>Bank of Israel representative rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>Представительский курс Банка Израиля (%1)</translation>
    </message>
    <message>
        <source>European Central Bank reference rates, %1</source>
        <extracomment>%1 is what a rate counts: &quot;in new shekels for one US dollar&quot;.</extracomment>
        <translation>Справочный курс Европейского центрального банка (%1)</translation>
    </message>
</context>
<context>
    <name>RateKeeping</name>
    <message>
        <source>Enter new currency please</source>
        <translation>Введите новый курс (новых шекелей за 1&#xa0;доллар США):</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Новый курс</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>Не удалось прочитать курс из файла<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The currency is too large.</source>
        <translation>Курс слишком велик.</translation>
    </message>
    <message>
        <source>The currency must be a number.</source>
        <translation>Курс должен быть числом.</translation>
    </message>
    <message>
        <source>The currency could not be saved to<byte value="xd"/>
%1<byte value="xd"/>
It holds only until the program ends.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>Не удалось сохранить курс в файл<byte value="xd"/>
%1<byte value="xd"/>
Новый курс будет действовать только до закрытия программы.</translation>
    </message>
    <message>
        <source>The currency could not be read from<byte value="xd"/>
%1<byte value="xd"/>
It belongs to another user.</source>
        <extracomment>%1 is the rate file&apos;s path.</extracomment>
        <translation>Не удалось прочитать курс из файла<byte value="xd"/>
%1<byte value="xd"/>
Файл принадлежит другому пользователю.</translation>
    </message>
</context>
<context>
    <name>RateOrigin</name>
    <message>
        <source>European Central Bank reference rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>Справочный курс Европейского центрального банка на %1</translation>
    </message>
    <message>
        <source>Entered by hand on %1</source>
        <extracomment>%1 is the day the user entered the rate, as 2026-12-12.</extracomment>
        <translation>Введён вручную %1</translation>
    </message>
    <message>
        <source>Bank of Israel representative rate of %1</source>
        <extracomment>%1 is the day the bank published the rate for, as 2026-12-11.</extracomment>
        <translation>Представительский курс Банка Израиля на %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A command and its keys, as &quot;Exit: Ctrl+X, Ctrl+Q&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TextLock</name>
    <message>
        <source>Only digits, space, point and minus are accepted</source>
        <translation>Можно вводить только цифры, пробел, точку и минус</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n&#xa0;год</numerusform>
            <numerusform>%n&#xa0;года</numerusform>
            <numerusform>%n&#xa0;лет</numerusform>
        </translation>
    </message>
    <message>
        <source>2 years</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;года</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>years</source>
        <translation>лет</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n&#xa0;месяц</numerusform>
            <numerusform>%n&#xa0;месяца</numerusform>
            <numerusform>%n&#xa0;месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>2 months</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;месяца</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцев</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n&#xa0;неделя</numerusform>
            <numerusform>%n&#xa0;недели</numerusform>
            <numerusform>%n&#xa0;недель</numerusform>
        </translation>
    </message>
    <message>
        <source>2 weeks</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;недели</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>недель</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n&#xa0;день</numerusform>
            <numerusform>%n&#xa0;дня</numerusform>
            <numerusform>%n&#xa0;дней</numerusform>
        </translation>
    </message>
    <message>
        <source>2 days</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;дня</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n&#xa0;час</numerusform>
            <numerusform>%n&#xa0;часа</numerusform>
            <numerusform>%n&#xa0;часов</numerusform>
        </translation>
    </message>
    <message>
        <source>2 hours</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;часа</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часов</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n&#xa0;минута</numerusform>
            <numerusform>%n&#xa0;минуты</numerusform>
            <numerusform>%n&#xa0;минут</numerusform>
        </translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;минуты</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n&#xa0;секунда</numerusform>
            <numerusform>%n&#xa0;секунды</numerusform>
            <numerusform>%n&#xa0;секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>2 seconds</source>
        <comment>exactly two</comment>
        <translation>2&#xa0;секунды</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in figures</comment>
        <extracomment>Joins the last count of a time, written in figures, to those before it: &quot;1 hour, 2 Minutes&quot;. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>last count, in words</comment>
        <extracomment>Joins the last count of a time, written in words, to those before it: &quot;1 hour, one Minute&quot; where a language spells the count out. A language that says &quot;and&quot; before the last count writes it here.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the counts of a time, largest first: &quot;1 year, 2 months&quot;. A language that joins every count with &quot;and&quot; writes its &quot;and&quot; here.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Closes the counts of a time into a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>You have to enter a value to convert<byte value="xd"/>
or the value you have entered is invalid</source>
        <translation>Не введено значение для пересчёта<byte value="xd"/>
или введённое значение недопустимо.</translation>
    </message>
    <message>
        <source>You must select the fields you want to convert</source>
        <translation>Отметьте поля, которые нужно пересчитать</translation>
    </message>
    <message>
        <source>The number %1 is too big/small.The maximum nuber of %2 is %3.<byte value="xd"/>
The minimum is 1</source>
        <extracomment>%1 is the amount as the user typed it, %2 the unit (&quot;years&quot;), %3 the largest amount.</extracomment>
        <translation>Число %1 вне допустимого диапазона:<byte value="xd"/>
число %2 должно быть от 1 до %3.</translation>
    </message>
    <message>
        <source>The total is too big to convert.</source>
        <translation>Общее число секунд слишком велико.</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Temprature converter</source>
        <translation>Конвертер температуры</translation>
    </message>
    <message>
        <source>&amp;Temperature converneter</source>
        <translation>Конвертер &amp;температуры</translation>
    </message>
    <message>
        <source>Number to Time Converter</source>
        <translation>Конвертер времени: из секунд</translation>
    </message>
    <message>
        <source>&amp;Temperature converter</source>
        <translation>Конвертер &amp;температуры</translation>
    </message>
    <message>
        <source>Currency Converter</source>
        <translation>Конвертер валют</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Numbers to Time converter</source>
        <translation>Конвертер в&amp;ремени</translation>
    </message>
    <message>
        <source>&amp;Currency converter</source>
        <translation>Конвертер &amp;валют</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Converter</source>
        <translation>&amp;О программе «Конвертер»</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Сочетания клавиш</translation>
    </message>
</context>
</TS>
