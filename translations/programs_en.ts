<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>PasswordGenerator</name>
    <message numerus="yes">
        <source>%n characters, strength %1 bits</source>
        <translation>
            <numerusform>%n character, strength %1 bits</numerusform>
            <numerusform>%n characters, strength %1 bits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindReplaceForm</name>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n replacement</numerusform>
            <numerusform>%n replacements</numerusform>
        </translation>
    </message>
</context>
</TS>
