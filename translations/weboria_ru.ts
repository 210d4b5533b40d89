<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BuilderDialog</name>
    <message>
        <source>Choose a colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiLanguage</name>
    <message>
        <source>Cannot write the settings file %1</source>
        <translation>Не удаётся записать файл настроек %1</translation>
    </message>
</context>
</TS>
