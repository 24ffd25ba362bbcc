<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>storage</name>
    <message numerus="yes">
        <source>в файле %n байт, а в файле настроек их %1</source>
        <translation>
            <numerusform>в файле %n байт, а в файле настроек их %1</numerusform>
            <numerusform>в файле %n байт, а в файле настроек их %1</numerusform>
            <numerusform>в файле %n байт, а в файле настроек их %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт: это меньше, чем в файле рекордов любой версии</source>
        <translation>
            <numerusform>в файле %n байт: это меньше, чем в файле рекордов любой версии</numerusform>
            <numerusform>в файле %n байт: это меньше, чем в файле рекордов любой версии</numerusform>
            <numerusform>в файле %n байт: это меньше, чем в файле рекордов любой версии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</source>
        <translation>
            <numerusform>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</numerusform>
            <numerusform>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</numerusform>
            <numerusform>в файле %n байт вместо %1, и это не записи старой версии: файл обрезан или испорчен</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>в файле %n байт, а в сохранённой игре их %1</source>
        <translation>
            <numerusform>в файле %n байт, а в сохранённой игре их %1</numerusform>
            <numerusform>в файле %n байт, а в сохранённой игре их %1</numerusform>
            <numerusform>в файле %n байт, а в сохранённой игре их %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message numerus="yes">
        <source>%n цветов</source>
        <comment>the row of a level in the statistics</comment>
        <translation>
            <numerusform>%n цвет</numerusform>
            <numerusform>%n цвета</numerusform>
            <numerusform>%n цветов</numerusform>
        </translation>
    </message>
</context>
</TS>
