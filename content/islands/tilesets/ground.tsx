<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="ground" tilewidth="128" tileheight="64" tilecount="4" columns="0">
 <tile id="0" type="11000000"><image width="128" height="64" source="grass.svg"/></tile>
 <tile id="1" type="11100000"><image width="128" height="64" source="sand.svg"/></tile>
 <tile id="2" type="11200000"><image width="128" height="64" source="shallows.svg"/></tile>
 <tile id="3" type="path"><image width="128" height="64" source="path.svg"/></tile>
</tileset>
