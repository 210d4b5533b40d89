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
    <name>TNewProjForm</name>
    <message>
        <source>&amp;Use an existing folder: the site&apos;s folder becomes the project&apos;s root as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional, a folder beside the site such as cgi-bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a start page into the site (asks before replacing one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second root folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the existing site:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjPropForm</name>
    <message>
        <source>Upload pages when saved</source>
        <translation>Загружать страницы при сохранении</translation>
    </message>
    <message>
        <source>A saved page of an uploaded root goes to its server at once, in the background</source>
        <translation>Сохранённая страница загружаемого корня сразу, в фоне, отправляется на сервер</translation>
    </message>
</context>
</TS>
