#!/usr/bin/env python3
"""Writes the bundled sample installation (data/sample/) from the tables below.

The output is deterministic: running the script twice gives the same bytes, so the committed
files change only when these tables change. Usage: make_sample.py [output folder]
(default: data/sample beside this repository's tools folder).
"""

import os
import shutil
import struct
import sys
import zipfile
from xml.sax.saxutils import quoteattr, escape

sys.dont_write_bytecode = True  # keep the tools folder free of caches
from sample_images import write_images  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "sample"))

XML_DECL = '<?xml version="1.0" encoding="utf-8"?>\n'


def attrs(pairs):
    return "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in pairs)


def element(name, pairs=(), children=None, text=None):
    """One element, its children indented below it."""
    if children:
        inner = "".join("  " + line + "\n" for child in children for line in child.split("\n"))
        return "<%s%s>\n%s</%s>" % (name, attrs(pairs), inner, name)
    if text is not None:
        return "<%s%s>%s</%s>" % (name, attrs(pairs), escape(text), name)
    return "<%s%s />" % (name, attrs(pairs))


def document(root, children, root_pairs=()):
    return XML_DECL + element(root, [("format", "1")] + list(root_pairs), children or None) + "\n"


def fmt(number):
    """Shortest text of a number, as the library writes it."""
    if isinstance(number, int):
        return str(number)
    text = repr(float(number))
    return text[:-2] if text.endswith(".0") else text


class Writer:
    def __init__(self, root):
        self.root = root
        self.count = 0

    def write(self, relative, content):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = content.encode("utf-8") if isinstance(content, str) else content
        with open(path, "wb") as handle:
            handle.write(data)
        self.count += 1

    def keep(self, relative_folder):
        self.write(os.path.join(relative_folder, ".gitkeep"), b"")


# ---------------------------------------------------------------------------------------------
# Settings stores


def store(items):
    return document("Settings", [element("Item", [("key", k), ("value", v)]) for k, v in items])


def b(value):
    return "True" if value else "False"


# ---------------------------------------------------------------------------------------------
# Shared catalogue data

PIPE_MATERIALS = [
    ("SGP", "Carbon steel pipe (SGP)"),
    ("STPG370", "Pressure carbon steel pipe (STPG370 Sch40)"),
    ("SUS304", "Stainless steel pipe (SUS304 Sch10S)"),
    ("CU-M", "Copper tube (type M)"),
    ("PVC-VP", "Rigid PVC pipe (VP)"),
    ("PE-X", "Cross-linked polyethylene pipe"),
    ("DIP", "Ductile iron pipe"),
    ("HTVP", "Heat-resistant PVC pipe (HTVP)"),
]
NOMINAL = [15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300]
OUTER = {15: 21.7, 20: 27.2, 25: 34.0, 32: 42.7, 40: 48.6, 50: 60.5, 65: 76.3, 80: 89.1,
         100: 114.3, 125: 139.8, 150: 165.2, 200: 216.3, 250: 267.4, 300: 318.5}
WALL = {15: 2.8, 20: 2.8, 25: 3.2, 32: 3.5, 40: 3.5, 50: 3.8, 65: 4.2, 80: 4.2, 100: 4.5,
        125: 4.5, 150: 5.0, 200: 5.8, 250: 6.6, 300: 6.9}
DUCT_SIZES = [(w, h) for w in (150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200)
              for h in (150, 200, 250, 300, 400, 500)]

PURPOSES = [
    ("Supply air", "SA", "Duct", 4), ("Return air", "RA", "Duct", 3), ("Outside air", "OA", "Duct", 2),
    ("Exhaust air", "EA", "Duct", 6), ("Smoke exhaust", "SE", "Duct", 1),
    ("Chilled water supply", "CHS", "Pipe", 5), ("Chilled water return", "CHR", "Pipe", 140),
    ("Hot water supply", "HWS", "Pipe", 1), ("Hot water return", "HWR", "Pipe", 11),
    ("Cold water", "CW", "Pipe", 4), ("Domestic hot water", "DHW", "Pipe", 30),
    ("Soil drainage", "SD", "Pipe", 34), ("Waste drainage", "WD", "Pipe", 42),
    ("Vent", "V", "Pipe", 8), ("Fire sprinkler", "SP", "Pipe", 1), ("Refrigerant gas", "RG", "Pipe", 6),
    ("Refrigerant liquid", "RL", "Pipe", 210), ("Condensate drain", "CD", "Pipe", 9),
    ("Gas", "G", "Pipe", 2), ("Power", "PW", "Electric", 1), ("Lighting", "LT", "Electric", 2),
    ("Communication", "COM", "Electric", 5),
]

LAYERS = [
    ("Pipe", "M-PIPE", 4), ("PipeInsulation", "M-PIPE-INSL", 8), ("Duct", "M-DUCT", 3),
    ("DuctInsulation", "M-DUCT-INSL", 8), ("Equipment", "M-EQPM", 2), ("Fitting", "M-FITT", 4),
    ("Valve", "M-VALV", 6), ("Sleeve", "M-SLEV", 1), ("Support", "M-SUPP", 30), ("CableTray", "E-TRAY", 5),
    ("Conduit", "E-COND", 140), ("Lighting", "E-LITE", 2), ("Power", "E-POWR", 1), ("Dimension", "G-DIMS", 7),
    ("Text", "G-ANNO-TEXT", 7), ("Leader", "G-ANNO-LEAD", 7), ("Grid", "A-GRID", 9), ("Wall", "A-WALL", 8),
    ("Ceiling", "A-CLNG", 252), ("Floor", "A-FLOR", 253), ("Sprinkler", "F-SPRN", 1), ("Drainage", "P-DRAN", 34),
]

ENTITIES = [
    ("Pipe", "Pipe", "Piping", ["Size", "Material", "Purpose", "Insulation", "Elevation", "Length", "Slope"]),
    ("PipeFitting", "Pipe fitting", "Piping", ["Size", "Material", "Connection", "FittingType"]),
    ("Valve", "Valve", "Piping", ["Size", "ValveType", "Connection", "Maker", "ModelNumber"]),
    ("Duct", "Duct", "Ducting", ["Width", "Height", "Diameter", "Purpose", "Insulation", "Elevation", "Length"]),
    ("DuctFitting", "Duct fitting", "Ducting", ["Width", "Height", "FittingType"]),
    ("Damper", "Damper", "Ducting", ["Width", "Height", "DamperType", "FireRating"]),
    ("Diffuser", "Diffuser", "Ducting", ["NeckSize", "AirFlow", "DiffuserType"]),
    ("Equipment", "Equipment", "Equipment", ["Maker", "ModelNumber", "Capacity", "Power", "Weight"]),
    ("CableTray", "Cable tray", "Electric", ["Width", "Height", "Material", "Elevation"]),
    ("Conduit", "Conduit", "Electric", ["Size", "ConduitType", "Elevation"]),
    ("Luminaire", "Luminaire", "Electric", ["Maker", "ModelNumber", "Power", "LuminousFlux"]),
    ("Outlet", "Outlet", "Electric", ["Voltage", "Phases", "Circuit"]),
    ("Sleeve", "Sleeve", "Construction", ["Diameter", "Material", "Length"]),
    ("Support", "Support", "Construction", ["SupportType", "RodDiameter", "Load"]),
    ("Text", "Text", "Annotation", ["Content", "Height"]),
    ("Dimension", "Dimension", "Annotation", ["Value", "Style"]),
]
PROPERTY_TYPES = {"Length": "Double", "Elevation": "Double", "Slope": "Double", "Width": "Double",
                  "Height": "Double", "Diameter": "Double", "AirFlow": "Double", "Capacity": "Double",
                  "Power": "Double", "Weight": "Double", "Load": "Double", "LuminousFlux": "Double",
                  "Voltage": "Int32", "Phases": "Int32", "Circuit": "Int32", "RodDiameter": "Double",
                  "Value": "Double"}


def words(name):
    out = ""
    for i, c in enumerate(name):
        if c.isupper() and i and not name[i - 1].isupper():
            out += " "
        out += c
    return out[0] + out[1:].lower()


COMMANDS = [
    # (id, name, description, image, options)
    ("Cmd.File.New", "New", "Creates a new drawing.", "New", ""),
    ("Cmd.File.Open", "Open", "Opens a drawing.", "Open", ""),
    ("Cmd.File.Save", "Save", "Saves the drawing.", "Save", ""),
    ("Cmd.File.SaveAs", "Save As", "Saves the drawing under a new name.", "SaveAs", ""),
    ("Cmd.File.Print", "Print", "Prints layouts.", "Print", ""),
    ("Cmd.File.ExportIfc", "Export IFC", "Writes the model as an IFC file.", "ExportIfc", ""),
    ("Cmd.Edit.Undo", "Undo", "Undoes the last operation.", "Undo", ""),
    ("Cmd.Edit.Redo", "Redo", "Redoes the undone operation.", "Redo", ""),
    ("Cmd.Edit.Copy", "Copy", "Copies the selection.", "Copy", ""),
    ("Cmd.Edit.Paste", "Paste", "Pastes from the clipboard.", "Paste", ""),
    ("Cmd.Edit.Delete", "Delete", "Deletes the selection.", "Delete", ""),
    ("Cmd.Edit.Move", "Move", "Moves the selection.", "Move", ""),
    ("Cmd.Edit.Rotate", "Rotate", "Rotates the selection.", "Rotate", ""),
    ("Cmd.Edit.Mirror", "Mirror", "Mirrors the selection.", "Mirror", ""),
    ("Cmd.Edit.Properties", "Properties", "Shows the properties of the selection.", "Properties", ""),
    ("Cmd.View.ZoomAll", "Zoom All", "Shows the whole drawing.", "ZoomAll", ""),
    ("Cmd.View.ZoomWindow", "Zoom Window", "Zooms to a window.", "ZoomWindow", ""),
    ("Cmd.View.Pan", "Pan", "Moves the view.", "Pan", ""),
    ("Cmd.View.Orbit", "Orbit", "Turns the 3-D view.", "Orbit", ""),
    ("Cmd.View.Shading", "Shading", "Switches shaded display.", "Shading", ""),
    ("Cmd.Piping.Pipe", "Pipe", "Draws a pipe route.", "Pipe", ""),
    ("Cmd.Piping.Riser", "Riser", "Draws a vertical pipe.", "Riser", ""),
    ("Cmd.Piping.Valve", "Valve", "Places a valve on a pipe.", "Valve", ""),
    ("Cmd.Piping.Slope", "Slope", "Sets the slope of drainage pipes.", "Slope", ""),
    ("Cmd.Piping.Insulation", "Insulation", "Sets pipe insulation.", "PipeInsulation", ""),
    ("Cmd.Duct.Rect", "Rectangular Duct", "Draws a rectangular duct.", "DuctRect", ""),
    ("Cmd.Duct.Round", "Round Duct", "Draws a round duct.", "DuctRound", ""),
    ("Cmd.Duct.Flexible", "Flexible Duct", "Draws a flexible duct.", "DuctFlex", ""),
    ("Cmd.Duct.Damper", "Damper", "Places a damper.", "Damper", ""),
    ("Cmd.Duct.Diffuser", "Diffuser", "Places a diffuser.", "Diffuser", ""),
    ("Cmd.Electric.CableTray", "Cable Tray", "Draws a cable tray.", "CableTray", ""),
    ("Cmd.Electric.Conduit", "Conduit", "Draws a conduit.", "Conduit", ""),
    ("Cmd.Electric.Wiring", "Wiring", "Draws wiring between devices.", "Wiring", ""),
    ("Cmd.Electric.Luminaire", "Luminaire", "Places luminaires.", "Luminaire", ""),
    ("Cmd.Electric.Board", "Distribution Board", "Places a distribution board.", "Board", ""),
    ("Cmd.Equipment.Place", "Equipment", "Places equipment from the catalogue.", "Equipment", ""),
    ("Cmd.Equipment.Place", "Electric Equipment", "Places electric equipment from the catalogue.",
     "ElectricEquipment", "Electric"),
    ("Cmd.Facility.PartsSubSetConfigure", "Parts Sub-sets", "Edits the parts sub-sets.", "SubSet", ""),
    ("Cmd.Facility.Sleeve", "Sleeve", "Places sleeves where routes cross walls.", "Sleeve", ""),
    ("Cmd.Facility.Support", "Support", "Places supports along routes.", "Support", ""),
    ("Cmd.Facility.Interference", "Interference Check", "Checks routes for clashes.", "Interference", ""),
    ("Cmd.Annotate.Text", "Text", "Writes text.", "Text", ""),
    ("Cmd.Annotate.Dimension", "Dimension", "Draws a dimension.", "Dimension", ""),
    ("Cmd.Annotate.Leader", "Leader", "Draws a leader with text.", "Leader", ""),
    ("Cmd.Annotate.SizeLabel", "Size Label", "Labels route sizes.", "SizeLabel", ""),
    ("Cmd.Annotate.SizeLabel", "Circuit Label", "Labels circuits and cable sizes.", "CircuitLabel", "Electric"),
    ("Cmd.Tools.Aggregate", "Quantities", "Aggregates quantities to a file.", "Aggregate", ""),
    ("Cmd.Tools.Options", "Options", "Opens the settings.", "Options", ""),
    ("Cmd.Tools.Layer", "Layers", "Edits the layers.", "Layer", ""),
    ("Cmd.Tools.Calculate", "Pressure Loss", "Calculates pressure losses.", "Calculate", ""),
    ("Cmd.Tools.Calculate", "Voltage Drop", "Calculates voltage drops.", "VoltageDrop", "Electric"),
    ("Child.ZoomBar", "Zoom Bar", "Shows the zoom bar.", "ZoomBar", ""),
    ("Child.PrevLayoutGroup", "Previous Layout Group", "Shows the previous layout group.", "", ""),
    ("Child.NextLayoutGroup", "Next Layout Group", "Shows the next layout group.", "", ""),
    ("Child.PrevLayout", "Previous Layout", "Shows the previous layout.", "", ""),
    ("Child.NextLayout", "Next Layout", "Shows the next layout.", "", ""),
]


# ---------------------------------------------------------------------------------------------
# Installation: Files/


def pen_palette():
    base = [(1, "Red", "FFFF0000"), (2, "Yellow", "FFFFFF00"), (3, "Green", "FF00FF00"),
            (4, "Cyan", "FF00FFFF"), (5, "Blue", "FF0000FF"), (6, "Magenta", "FFFF00FF"),
            (7, "White", "FFFFFFFF"), (8, "Dark grey", "FF808080"), (9, "Light grey", "FFC0C0C0")]
    colors = list(base)
    # The rest of the 255 pen colours run through hues at five brightness steps.
    hues = [(255, 0, 0), (255, 127, 0), (255, 255, 0), (127, 255, 0), (0, 255, 0), (0, 255, 127),
            (0, 255, 255), (0, 127, 255), (0, 0, 255), (127, 0, 255), (255, 0, 255), (255, 0, 127)]
    index = 10
    for step in range(20):
        for r, g, bl in hues:
            if index > 249:
                break
            factor = [1.0, 0.8, 0.6, 0.5, 0.3][step % 5]
            tint = (step // 5) * 0.15
            rgb = [int(round(min(255, (c * factor) + (255 - c * factor) * tint))) for c in (r, g, bl)]
            colors.append((index, "", "FF%02X%02X%02X" % tuple(rgb)))
            index += 1
    for i, grey in enumerate((51, 91, 132, 173, 214, 255)):
        colors.append((250 + i, "Grey %d" % (i + 1), "FF%02X%02X%02X" % (grey, grey, grey)))
    return colors


def colors_xml(black_back):
    rows = []
    for index, name, argb in pen_palette():
        if black_back and index == 7:
            argb, name = "FF000000", "Black"
        pairs = [("index", index)] + ([("name", name)] if name else []) + [("argb", argb)]
        rows.append(element("Color", pairs))
    return document("Colors", rows)


def widths_xml():
    values = [0.05, 0.09, 0.13, 0.18, 0.25, 0.30, 0.35, 0.40, 0.50, 0.60, 0.70, 0.80, 1.00, 1.40, 2.00, 2.50]
    return document("Widths", [element("Width", [("index", i + 1), ("name", "%.2f mm" % w), ("width", fmt(w))])
                               for i, w in enumerate(values)])


def patterns_xml():
    patterns = [
        ("Continuous", []), ("Dashed", [4, -2]), ("Dotted", [0, -1.5]), ("Hidden", [2, -1]),
        ("Center", [12, -2, 2, -2]), ("Phantom", [12, -2, 2, -2, 2, -2]), ("DashDot", [6, -2, 0, -2]),
        ("Border", [6, -2, 6, -2, 0, -2]), ("Divide", [6, -2, 0, -2, 0, -2]), ("GasLine", [10, -4]),
        ("HotWater", [8, -2, 2, -2]), ("Drainage", [10, -1.5, 1, -1.5]),
    ]
    rows = []
    for i, (name, segments) in enumerate(patterns):
        rows.append(element("Pattern", [("index", i + 1), ("name", name)],
                            [element("Segment", [("length", fmt(s))]) for s in segments] or None))
    return document("Patterns", rows, [("version", "3")])


def hatch_styles_xml():
    styles = [("Solid", 0, 0, "Solid"), ("Diagonal", 45, 3, "Lines"), ("Cross", 45, 3, "CrossLines"),
              ("Horizontal", 0, 2.5, "Lines"), ("Vertical", 90, 2.5, "Lines"), ("Concrete", 45, 5, "Concrete"),
              ("Insulation", 0, 4, "Insulation"), ("Earth", 45, 6, "Earth"), ("Brick", 0, 6.35, "Brick"),
              ("Steel", 45, 1.5, "CrossLines")]
    return document("HatchStyles", [element("HatchStyle", [("name", n), ("angle", a), ("spacing", fmt(s)),
                                                           ("kind", k)]) for n, a, s, k in styles])


def tile_patterns_xml():
    tiles = [("Ceiling 600", 600, 600), ("Ceiling 300x1200", 300, 1200), ("Floor tile 500", 500, 500),
             ("Raised floor 500", 500, 500), ("Grating 30", 30, 100), ("Ceiling 450", 450, 450)]
    return document("TilePatterns", [element("TilePattern", [("name", n), ("width", w), ("height", h)])
                                     for n, w, h in tiles])


def rgb_color_names_xml():
    names = [("Black", "FF000000"), ("White", "FFFFFFFF"), ("Red", "FFFF0000"), ("Green", "FF008000"),
             ("Blue", "FF0000FF"), ("Yellow", "FFFFFF00"), ("Cyan", "FF00FFFF"), ("Magenta", "FFFF00FF"),
             ("Orange", "FFFFA500"), ("Purple", "FF800080"), ("Brown", "FFA52A2A"), ("Grey", "FF808080"),
             ("Silver", "FFC0C0C0"), ("Navy", "FF000080"), ("Teal", "FF008080"), ("Olive", "FF808000"),
             ("Maroon", "FF800000"), ("Lime", "FF00FF00"), ("Pink", "FFFFC0CB"), ("Gold", "FFFFD700"),
             ("Sky blue", "FF87CEEB"), ("Dark green", "FF006400"), ("Ivory", "FFFFFFF0"), ("Beige", "FFF5F5DC")]
    return document("RGBColorNames", [element("RGBColorName", [("name", n), ("argb", a)]) for n, a in names])


VIEWS = [  # name, direction, elevation: plan and elevations first, then isometrics, then true isometrics
    ("Top", "270,90"), ("Bottom", "270,-90"), ("Front", "270,0"), ("Back", "90,0"), ("Left", "180,0"),
    ("Right", "0,0"), ("South-west isometric", "225,30"), ("South-east isometric", "315,30"),
    ("North-east isometric", "45,30"), ("North-west isometric", "135,30"),
    ("South-west true isometric", "225,35.26"), ("South-east true isometric", "315,35.26"),
    ("North-east true isometric", "45,35.26"), ("North-west true isometric", "135,35.26"),
]
VIEWS_JP = ["上面", "下面", "正面", "背面", "左側面", "右側面", "南西アイソメ", "南東アイソメ", "北東アイソメ",
            "北西アイソメ", "南西等角", "南東等角", "北東等角", "北西等角"]
VIEWS_CN = ["俯视", "仰视", "前视", "后视", "左视", "右视", "西南等轴测", "东南等轴测", "东北等轴测", "西北等轴测",
            "西南正等轴测", "东南正等轴测", "东北正等轴测", "西北正等轴测"]

VALUE_LISTS = [
    ("View", [(n, v) for n, v in VIEWS], VIEWS_JP, VIEWS_CN),
    ("Material", [(d, c) for c, d in PIPE_MATERIALS],
     ["配管用炭素鋼鋼管", "圧力配管用炭素鋼鋼管", "ステンレス鋼管", "銅管", "硬質塩化ビニル管", "架橋ポリエチレン管",
      "ダクタイル鋳鉄管", "耐熱性硬質塩化ビニル管"],
     ["碳素钢管", "压力用碳素钢管", "不锈钢管", "铜管", "硬聚氯乙烯管", "交联聚乙烯管", "球墨铸铁管", "耐热硬聚氯乙烯管"]),
    ("Connection", [("Screwed", "Screw"), ("Welded", "Weld"), ("Flanged", "Flange"), ("Grooved", "Groove"),
                    ("Press fit", "Press"), ("Solvent cement", "Cement"), ("Brazed", "Braze")],
     ["ねじ込み", "溶接", "フランジ", "ハウジング", "プレス", "接着", "ろう付け"],
     ["螺纹", "焊接", "法兰", "沟槽", "卡压", "粘接", "钎焊"]),
    ("Insulation", [("None", "0"), ("Glass wool 20 mm", "GW20"), ("Glass wool 25 mm", "GW25"),
                    ("Glass wool 50 mm", "GW50"), ("Polyethylene foam 10 mm", "PE10"), ("Rock wool 40 mm", "RW40")],
     ["なし", "グラスウール20", "グラスウール25", "グラスウール50", "ポリエチレンフォーム10", "ロックウール40"],
     ["无", "玻璃棉20", "玻璃棉25", "玻璃棉50", "聚乙烯泡沫10", "岩棉40"]),
    ("ElevationBase", [("Floor level", "FL"), ("Ceiling level", "CL"), ("Ground level", "GL"),
                       ("Structural slab level", "SL")],
     ["床仕上げ", "天井", "地盤面", "構造スラブ"], ["楼面", "吊顶", "地面", "结构板面"]),
    ("DuctShape", [("Rectangular", "Rect"), ("Round", "Round"), ("Oval", "Oval"), ("Flexible", "Flex")],
     ["角ダクト", "丸ダクト", "オーバルダクト", "フレキシブルダクト"], ["矩形风管", "圆形风管", "椭圆风管", "软风管"]),
    ("Purpose", [(p[0], p[1]) for p in PURPOSES], None, None),
    ("PipeSize", [("%dA" % n, str(n)) for n in NOMINAL], None, None),
    ("Voltage", [("100 V", "100"), ("200 V", "200"), ("400 V", "400"), ("6.6 kV", "6600")], None, None),
]


def value_lists_xml(language):
    lists = []
    for key, items, jp, cn in VALUE_LISTS:
        names = [n for n, _ in items]
        if language == "JP" and jp:
            names = jp
        if language == "CN" and cn:
            names = cn
        lists.append(element("ValueList", [("key", key)],
                             [element("Item", [("name", n), ("value", v)]) for n, (_, v) in zip(names, items)]))
    return document("ValueLists", lists)


def names_xml():
    items = []
    for entity, display, _, properties in ENTITIES:
        for p in properties:
            items.append(("%s.%s" % (entity, p), "%s %s" % (display, words(p).lower())))
            items.append(("%s.%s_JP" % (entity, p), "%s %s" % (display, p)))
    for key in ("Size", "Material", "Purpose", "Elevation", "Length", "Slope", "Insulation", "Width", "Height",
                "Diameter", "Maker", "ModelNumber", "Capacity", "Power", "Weight", "Connection"):
        items.append((key, words(key)))
    items += [("CmdPanel.Piping.PipeCreatePanel", "Pipe drawing panel"),
              ("CmdPanel.Ducting.DuctCreatePanel", "Duct drawing panel"),
              ("CmdPanel.General.SteelCreatePanel", "Steel drawing panel")]
    return store(items)


def default_layer_names_xml():
    return store([(key, name) for key, name, _ in LAYERS])


def entity_infos_xml():
    rows = []
    for entity, display, category, properties in ENTITIES:
        rows.append(element("Entity", [("type", entity), ("name", display), ("category", category)],
                            [element("Property", [("name", p), ("displayName", words(p)),
                                                  ("type", PROPERTY_TYPES.get(p, "String"))]) for p in properties]))
    return document("EntityInfos", rows)


def property_infos_xml():
    units = {"Length": "mm", "Elevation": "mm", "Width": "mm", "Height": "mm", "Diameter": "mm",
             "AirFlow": "m3/h", "Capacity": "kW", "Power": "kW", "Weight": "kg", "Slope": "%"}
    seen, rows = set(), []
    for _, _, category, properties in ENTITIES:
        for p in properties:
            if p in seen:
                continue
            seen.add(p)
            pairs = [("name", p), ("displayName", words(p)), ("type", PROPERTY_TYPES.get(p, "String")),
                     ("group", category)]
            if p in units:
                pairs.append(("unit", units[p]))
            rows.append(element("Property", pairs))
    return document("PropertyInfos", rows)


def property_parts_order_xml():
    rows = []
    for entity, _, _, properties in ENTITIES[:8]:
        rows.append(element("Entity", [("type", entity)],
                            [element("Property", [("name", p), ("order", i)]) for i, p in enumerate(properties)]))
    return document("PropertyPartsOrder", rows)


def command_infos_xml():
    rows = []
    for cid, name, description, image, options in COMMANDS:
        pairs = [("id", cid), ("name", name), ("description", description)]
        if image:
            pairs.append(("image", image))
        if options:
            pairs.append(("options", options))
        rows.append(element("Command", pairs))
    return document("CommandInfos", rows)


def tool_tips_xml():
    rows = []
    for cid, name, description, _, options in COMMANDS:
        if options or cid.startswith("Child."):
            continue
        # Some commands show their name only: their entry has no text of its own.
        text = "" if cid.startswith("Cmd.Edit.") else "%s (%s)" % (description, name)
        rows.append(element("ToolTip", [("command", cid)], text=text))
    return document("ToolTipInfos", rows)


def purpose_list_xml():
    return document("PurposeList", [element("Purpose", [("name", n), ("abbreviation", a), ("category", c),
                                                        ("penColor", p)]) for n, a, c, p in PURPOSES])


def size_table_xml(kind):
    rows = []
    if kind == "":
        for n in NOMINAL:
            rows.append(element("Pipe", [("nominal", "%dA" % n), ("inch", {15: "1/2", 20: "3/4", 25: "1", 32: "1 1/4",
                                                                       40: "1 1/2", 50: "2", 65: "2 1/2", 80: "3",
                                                                       100: "4", 125: "5", 150: "6", 200: "8",
                                                                       250: "10", 300: "12"}[n]),
                                         ("outerDiameter", fmt(OUTER[n])), ("thickness", fmt(WALL[n]))]))
        for w, h in DUCT_SIZES:
            rows.append(element("Duct", [("width", w), ("height", h)]))
        for maker, sizes in (("KYTEC", (400, 600, 800, 1000, 1200, 1600, 2000)), ("NITTO", (600, 800, 1000, 1600))):
            for amp in sizes:
                rows.append(element("Busduct", [("maker", maker), ("rating", amp),
                                                ("width", 100 + amp // 20), ("height", 130 + amp // 40)]))
    elif kind == "M":
        for n in NOMINAL:
            rows.append(element("Pipe", [("nominal", "DN%d" % n), ("outerDiameter", fmt(OUTER[n])),
                                         ("thickness", fmt(round(WALL[n] * 0.9, 2)))]))
        for d in (100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800):
            rows.append(element("RoundDuct", [("diameter", d)]))
    else:
        for n in NOMINAL:
            rows.append(element("Pipe", [("nominal", "DN%d" % n), ("outerDiameter", fmt(OUTER[n] + 1)),
                                         ("thickness", fmt(WALL[n])), ("series", "ISO 4200")]))
    return document("SizeTable", rows)


def route_formats_xml():
    formats = [("Size", "{Size}"), ("Size and purpose", "{Purpose} {Size}"),
               ("Size and elevation", "{Size} FL+{Elevation}"), ("Duct size", "{Width}x{Height}"),
               ("Duct size and air flow", "{Width}x{Height} {AirFlow}m3/h"), ("Material", "{Material} {Size}"),
               ("Slope", "{Size} 1/{Slope}")]
    return document("RouteInfomationFormats", [element("Format", [("name", n), ("text", t)]) for n, t in formats])


def calculation_tables_xml():
    tables = [
        ("WaterDensity", [(0, 999.8), (10, 999.7), (20, 998.2), (40, 992.2), (60, 983.2), (80, 971.8)]),
        ("WaterViscosity", [(0, 1.792), (10, 1.307), (20, 1.002), (40, 0.653), (60, 0.467), (80, 0.355)]),
        ("AirDensity", [(-10, 1.342), (0, 1.293), (20, 1.205), (40, 1.127)]),
        ("DuctFriction", [(1, 0.4), (2, 1.0), (4, 3.2), (6, 6.5), (8, 11.0), (10, 16.5)]),
    ]
    return document("CalculationTables", [element("Table", [("name", n)],
                                                   [element("Point", [("x", fmt(x)), ("y", fmt(y))]) for x, y in pts])
                                           for n, pts in tables])


def lifting_height_xml(entries, current=None):
    return document("LiftingHeightSettingList",
                    [element("Setting", [("name", n), ("minimumTerminalPressure", fmt(p)),
                                         ("fittingAllowance", fmt(f)), ("safetyFactor", fmt(s))])
                     for n, p, f, s in entries], [("current", current)] if current else [])


def pressure_loss_xml(entries, current=None):
    return document("PressureLossCoefficientsSettingList",
                    [element("Setting", [("name", n)],
                             [element("Coefficient", [("fitting", f), ("zeta", fmt(z))]) for f, z in coefs])
                     for n, coefs in entries], [("current", current)] if current else [])


PRESSURE_LOSS = [
    ("Duct", [("Elbow90", 0.25), ("Elbow45", 0.15), ("TeeBranch", 0.8), ("TeeStraight", 0.1), ("Reducer", 0.05),
              ("Damper", 0.2), ("Diffuser", 1.5)]),
    ("Water pipe", [("Elbow90", 0.9), ("Elbow45", 0.4), ("TeeBranch", 1.8), ("TeeStraight", 0.4),
                    ("GateValve", 0.2), ("CheckValve", 2.5), ("Strainer", 2.0)]),
]


def ifc_xml(version):
    mapping = [("Pipe", "IfcPipeSegment", "RIGIDSEGMENT"), ("PipeFitting", "IfcPipeFitting", "BEND"),
               ("Valve", "IfcValve", "ISOLATING"), ("Duct", "IfcDuctSegment", "RIGIDSEGMENT"),
               ("DuctFitting", "IfcDuctFitting", "BEND"), ("Damper", "IfcDamper", "FIREDAMPER"),
               ("Diffuser", "IfcAirTerminal", "DIFFUSER"), ("Equipment", "IfcUnitaryEquipment", "AIRHANDLER"),
               ("CableTray", "IfcCableCarrierSegment", "CABLETRAYSEGMENT"),
               ("Conduit", "IfcCableCarrierSegment", "CONDUITSEGMENT"), ("Luminaire", "IfcLightFixture", "POINTSOURCE"),
               ("Outlet", "IfcOutlet", "POWEROUTLET"), ("Sleeve", "IfcBuildingElementProxy", "USERDEFINED")]
    rows = []
    for entity, ifc, predefined in mapping:
        if version == "2x3":
            ifc = {"IfcPipeSegment": "IfcFlowSegment", "IfcPipeFitting": "IfcFlowFitting",
                   "IfcDuctSegment": "IfcFlowSegment", "IfcDuctFitting": "IfcFlowFitting",
                   "IfcCableCarrierSegment": "IfcFlowSegment", "IfcOutlet": "IfcFlowTerminal"}.get(ifc, ifc)
        rows.append(element("IfcEntity", [("type", entity), ("ifcClass", ifc), ("predefinedType", predefined)]))
    return document("IfcEntityInfos", rows, [("schema", "IFC2X3" if version == "2x3" else "IFC4")])


def ubolt_xml():
    rows = [element("UBolt", [("nominal", "%dA" % n), ("pipeOuter", fmt(OUTER[n])),
                              ("rodDiameter", 6 if n <= 32 else 8 if n <= 65 else 10 if n <= 125 else 12 if n <= 200 else 16),
                              ("innerWidth", fmt(round(OUTER[n] + 2, 1)))]) for n in NOMINAL]
    return document("UBoltSizeTable", rows)


def stem_table_csv():
    lines = ["Type,Size,Length,HandleDiameter"]
    for valve, factor, handle in (("GateValve", 4.2, 1.6), ("GlobeValve", 3.6, 1.5), ("BallValve", 1.8, 2.4),
                                  ("ButterflyValve", 2.0, 2.2), ("CheckValve", 0.0, 0.0)):
        for n in NOMINAL[:11]:
            length = round(60 + n * factor, 1) if factor else 0
            diameter = round(50 + n * handle, 1) if handle else 0
            lines.append("%s,%dA,%s,%s" % (valve, n, fmt(length), fmt(diameter)))
    return "\ufeff" + "\r\n".join(lines) + "\r\n"


def shortcut_keys_xml():
    keys = [("Ctrl+N", "Cmd.File.New"), ("Ctrl+O", "Cmd.File.Open"), ("Ctrl+S", "Cmd.File.Save"),
            ("Ctrl+P", "Cmd.File.Print"), ("Ctrl+Z", "Cmd.Edit.Undo"), ("Ctrl+Y", "Cmd.Edit.Redo"),
            ("Ctrl+C", "Cmd.Edit.Copy"), ("Ctrl+V", "Cmd.Edit.Paste"), ("Delete", "Cmd.Edit.Delete"),
            ("M", "Cmd.Edit.Move"), ("R", "Cmd.Edit.Rotate"), ("F2", "Cmd.Edit.Properties"),
            ("F3", "Cmd.View.ZoomAll"), ("F4", "Cmd.Facility.PartsSubSetConfigure"), ("F5", "Cmd.View.Shading"),
            ("P", "Cmd.Piping.Pipe"), ("D", "Cmd.Duct.Rect"), ("Shift+D", "Cmd.Duct.Round"),
            ("T", "Cmd.Annotate.Text"), ("Ctrl+Shift+O", "Cmd.Tools.Options"),
            ("Shift+Left", "Cmd.View.Pan")]
    return document("ShortcutKeys", [element("Key", [("name", k), ("command", c)]) for k, c in keys])


def context_menus_xml():
    menus = [
        ("Child.Default", True, ["Cmd.Edit.Undo", "Cmd.Edit.Redo", "-", "Cmd.Edit.Paste", "-", "Cmd.View.ZoomAll"]),
        ("Child.Pipe", False, ["Cmd.Edit.Copy", "Cmd.Edit.Move", "Cmd.Edit.Rotate", "-", "Cmd.Piping.Valve",
                               "Cmd.Piping.Insulation", "-", "Cmd.Edit.Delete", "Cmd.Edit.Properties"]),
        ("Child.Duct", False, ["Cmd.Edit.Copy", "Cmd.Edit.Move", "-", "Cmd.Duct.Damper", "Cmd.Duct.Diffuser", "-",
                               "Cmd.Edit.Delete", "Cmd.Edit.Properties"]),
        ("Child.Equipment", False, ["Cmd.Edit.Copy", "Cmd.Edit.Move", "Cmd.Edit.Rotate", "Cmd.Edit.Mirror", "-",
                                    "Cmd.Edit.Delete", "Cmd.Edit.Properties"]),
        ("Child.Electric", False, ["Cmd.Edit.Copy", "Cmd.Edit.Move", "-", "Cmd.Electric.Wiring",
                                   "Cmd.Annotate.SizeLabel", "-", "Cmd.Edit.Delete"]),
        ("Child.Layout", True, ["Cmd.File.Print", "-", "Cmd.View.ZoomAll", "Cmd.View.ZoomWindow"]),
    ]
    rows = []
    for name, system, items in menus:
        children = [element("Separator") if c == "-" else element("Item", [("command", c), ("visible", "true")])
                    for c in items]
        rows.append(element("Menu", [("name", name), ("system", "true" if system else "false")], children))
    return document("ContextMenuInfos", rows)


def system_colors_defaults_xml():
    colors = [("AxisX", "#FFFF0000", "#FFFF4040"), ("AxisY", "#FF00C000", "#FF40FF40"),
              ("AxisZ", "#FF0000FF", "#FF4080FF"), ("SelectedEntity", "#FFFF00FF", "#FFFF80FF"),
              ("SearchEntity", "#FF00A0FF", "#FF80D0FF"), ("EditingEntity", "#FFFF8000", "#FFFFA040"),
              ("SearchPoint", "#FFFF0000", "#FFFFFF00"), ("Rubber", "#FF000000", "#FFFFFFFF"),
              ("CrossCursor", "#FF404040", "#FFC0C0C0"), ("Paper", "#FFFFFFFF", "#FF000000"),
              ("PaperBackground", "#FFA0A0A0", "#FF303030"), ("ViewportGrid", "#FFD0D0D0", "#FF404040"),
              ("FloorHeightLine", "#FF008080", "#FF00C0C0"), ("Measure", "#FF0000C0", "#FF80C0FF"),
              ("ReadOnlyProperty", "#FFF0F0F0", "#FF202020"), ("InterferenceTargetEntity1", "#FFFF0000", "#FFFF6060"),
              ("InterferenceTargetEntity2", "#FF0000FF", "#FF6060FF")]
    return document("SystemColors", [element("Color", [("name", n), ("normal", a), ("blackBack", k),
                                                       ("useBlackBack", "true")]) for n, a, k in colors])


def steel_size_xml():
    rows = []
    for h, w, web, flange, weight in ((100, 50, 5, 7, 9.3), (125, 60, 6, 8, 13.1), (150, 75, 5, 7, 14.0),
                                      (175, 90, 5, 8, 18.0), (200, 100, 5.5, 8, 20.9), (250, 125, 6, 9, 29.0),
                                      (300, 150, 6.5, 9, 36.7), (350, 175, 7, 11, 49.4), (400, 200, 8, 13, 65.4)):
        rows.append(element("Size", [("type", "H"), ("name", "H-%dx%dx%sx%s" % (h, w, fmt(web), fmt(flange))),
                                     ("height", h), ("width", w), ("web", fmt(web)), ("flange", fmt(flange)),
                                     ("weight", fmt(weight))]))
    for a, t, weight in ((40, 3, 1.83), (50, 4, 3.06), (50, 6, 4.43), (65, 6, 5.91), (75, 6, 6.85), (90, 7, 9.59)):
        rows.append(element("Size", [("type", "L"), ("name", "L-%dx%dx%d" % (a, a, t)), ("height", a), ("width", a),
                                     ("web", t), ("flange", t), ("weight", fmt(weight))]))
    for h, w, web, flange, weight in ((75, 40, 5, 7, 6.92), (100, 50, 5, 7.5, 9.36), (125, 65, 6, 8, 13.4),
                                      (150, 75, 6.5, 10, 18.6)):
        rows.append(element("Size", [("type", "C"), ("name", "C-%dx%dx%sx%s" % (h, w, fmt(web), fmt(flange))),
                                     ("height", h), ("width", w), ("web", fmt(web)), ("flange", fmt(flange)),
                                     ("weight", fmt(weight))]))
    return document("SteelSizeTable", rows)


def light_gauge_xml():
    rows = []
    for h, w, lip, t, weight in ((60, 30, 10, 1.6, 1.63), (75, 45, 15, 2.3, 3.25), (100, 50, 20, 2.3, 4.06),
                                 (100, 50, 20, 3.2, 5.50), (125, 50, 20, 2.3, 4.51), (150, 65, 20, 3.2, 7.51)):
        rows.append(element("Size", [("type", "LipC"), ("name", "C-%dx%dx%dx%s" % (h, w, lip, fmt(t))),
                                     ("height", h), ("width", w), ("lip", lip), ("thickness", fmt(t)),
                                     ("weight", fmt(weight))]))
    return document("LightGaugeSteelSizeTable", rows)


def ceq_purpose_xml():
    rows = [element("Purpose", [("name", n), ("code", a), ("category", c)]) for n, a, c, _ in PURPOSES]
    return document("CEQPurposeList", rows)


def route_connect_xml():
    rows = []
    for material, _ in PIPE_MATERIALS:
        method = {"SGP": "Screw", "STPG370": "Weld", "SUS304": "Press", "CU-M": "Braze", "PVC-VP": "Cement",
                  "PE-X": "Press", "DIP": "Flange", "HTVP": "Cement"}[material]
        rows.append(element("Connect", [("material", material), ("method", method), ("maxNominal", 300)]))
    rows.append(element("Connect", [("material", "Duct"), ("method", "Flange"), ("maxNominal", 0)]))
    return document("RouteConnectInfos", rows)


def aggregate_infos_xml():
    kinds = [("PipeLength", "Pipe lengths", ".csv"), ("DuctArea", "Duct surface areas", ".csv"),
             ("Fittings", "Fittings count", ".csv"), ("Equipment", "Equipment list", ".xlsx"),
             ("CableLength", "Cable lengths", ".csv"), ("Insulation", "Insulation quantities", ".csv")]
    return document("AggregateInfos", [element("Aggregate", [("name", n), ("displayName", d), ("extension", e)])
                                       for n, d, e in kinds])


def combo_box_values_xml():
    boxes = [("ValveType", ["Gate", "Globe", "Ball", "Butterfly", "Check", "Strainer"]),
             ("DamperType", ["Volume", "Fire", "Smoke", "Motorised", "Back draught"]),
             ("DiffuserType", ["Anemostat", "Line", "Universal", "Punching", "Nozzle"]),
             ("FireRating", ["None", "60 min", "90 min", "120 min"])]
    return document("SpotPartsComboBoxValue", [element("ComboBox", [("name", n)],
                                                       [element("Value", text=v) for v in vs]) for n, vs in boxes])


def layer_initial_info_xml():
    rows = [element("Layer", [("key", k), ("color", c), ("width", 1 if k not in ("Pipe", "Duct") else 3),
                              ("pattern", 1), ("visible", "true"), ("locked", "true" if k in ("Grid", "Wall") else "false")])
            for k, _, c in LAYERS]
    return XML_DECL + element("LayersInitialInfo", [("format", "1")], rows) + "\n"


def spot_parts_layer_names_xml():
    return store([("SpotParts.%s" % n, "P-%s" % n.upper()) for n in
                  ("Valve", "Fitting", "Equipment", "Damper", "Diffuser", "Luminaire", "Outlet", "Support", "Sleeve")])


# ---------------------------------------------------------------------------------------------
# Parts program and common parts


def node(name, children=None, path=None):
    pairs = [("name", name)] + ([("path", path)] if path else [])
    return element("Node", pairs, children)


def system_tree_xml():
    valves = [node("%s %dA" % (v, n), path="Sheets/Valves/%s_%dA.xml" % (v.replace(" ", ""), n))
              for v in ("Gate valve", "Ball valve", "Butterfly valve", "Check valve") for n in (20, 25, 40, 50, 80, 100)]
    fittings = [node("%s %dA" % (f, n), path="Sheets/Fittings/%s_%dA.xml" % (f.replace(" ", ""), n))
                for f in ("Elbow 90", "Elbow 45", "Tee", "Reducer", "Union") for n in (20, 25, 50, 100)]
    duct = [node(d, path="Sheets/Duct/%s.xml" % d.replace(" ", "")) for d in
            ("Volume damper", "Fire damper", "Anemostat diffuser", "Line diffuser", "Exhaust grille", "Weather louvre")]
    equipment = [node(e, path="Sheets/Equipment/%s.xml" % e.replace(" ", "")) for e in
                 ("Air handling unit", "Fan coil unit", "Chiller", "Cooling tower", "Pump", "Water heater",
                  "Packaged air conditioner", "Exhaust fan")]
    electric = [node(e, path="Sheets/Electric/%s.xml" % e.replace(" ", "")) for e in
                ("Downlight", "Troffer 600", "Emergency light", "Socket outlet", "Switch", "Distribution board")]
    return document("SpotPartsTree", [node("Valves", valves), node("Fittings", fittings), node("Ducting", duct),
                                      node("Equipment", equipment), node("Electric", electric)], [("name", "System")])


def part_attribute_judge_xml():
    rules = [("FittingType", "Elbow", "Fitting"), ("FittingType", "Tee", "Fitting"), ("ValveType", "Gate", "Valve"),
             ("ValveType", "Check", "Valve"), ("DamperType", "Fire", "Damper"), ("DiffuserType", "Line", "Terminal"),
             ("Category", "Equipment", "Equipment"), ("Category", "Electric", "Device")]
    return document("PartAttributeJudgeTable", [element("Rule", [("attribute", a), ("value", v), ("judge", j)])
                                                for a, v, j in rules])


def design_symbol_convert_xml():
    rows = [element("Convert", [("symbol", s), ("part", p)]) for s, p in
            (("GV", "Gate valve"), ("BV", "Ball valve"), ("CV", "Check valve"), ("FD", "Fire damper"),
             ("VD", "Volume damper"), ("P", "Pump"), ("FCU", "Fan coil unit"), ("AHU", "Air handling unit"))]
    return document("DesignSymbolConvertTable", rows)


def maker_tree_xml(who):
    makers = [("Acme Valves", ["Gate valve 10K", "Ball valve 10K", "Strainer Y-type"]),
              ("Nordair", ["Ceiling cassette 5.6 kW", "Ceiling cassette 7.1 kW", "Outdoor unit 14 kW"]),
              ("Lumen Works", ["LED downlight 150", "LED troffer 600x600"])]
    if who == "default":
        makers = makers[:2]
    return document("SpotPartsTree", [node(m, [node(p, path="SheetsMakerParts/%s/%s.xml" % (m.replace(" ", ""),
                                                                                           p.replace(" ", "")))
                                               for p in parts]) for m, parts in makers], [("name", "Maker")])


def user_tree_xml():
    return document("SpotPartsTree", [
        node("Project standards", [node("Riser set 50A", path="SheetsUserParts/RiserSet50A.xml"),
                                   node("Meter unit 25A", path="SheetsUserParts/MeterUnit25A.xml")]),
        node("Favourites", [node("Flexible joint 80A", path="SheetsUserParts/FlexibleJoint80A.xml"),
                            node("Expansion tank", path="SheetsUserParts/ExpansionTank.xml")])], [("name", "User")])


def design_symbol_tree_xml():
    return document("SpotPartsTree", [
        node("Single-line symbols", [node(s, path="SheetsUserDesignSymbol/%s.xml" % s.replace(" ", "")) for s in
                                     ("Gate valve symbol", "Check valve symbol", "Pump symbol", "Fire damper symbol")])],
        [("name", "Design symbols")])


# ---------------------------------------------------------------------------------------------
# Default local data files (LocalDataFiles_EN/)


def languages(flags="0,1,2"):
    return ("languages", flags)


def pipe_insert_xml(scale=1.0):
    rows = []
    for material, connection, factor in (("SGP", "Screw", 0.3), ("STPG370", "Weld", 0.0), ("SUS304", "Press", 0.4),
                                         ("CU-M", "Braze", 0.35), ("PVC-VP", "Cement", 0.6)):
        for n in NOMINAL[:10]:
            rows.append(element("Entry", [("material", material), ("connection", connection), ("diameter", n),
                                          ("length", fmt(round(n * factor * scale, 1)))]))
    return document("PipeInsertLengthSettings", rows, [languages(), ("enabled", "true")])


def cut_length_xml():
    rows = [element("Entry", [("material", m), ("diameter", n), ("length", 5500 if m in ("SGP", "STPG370") else 4000)])
            for m in ("SGP", "STPG370", "SUS304", "PVC-VP") for n in NOMINAL]
    return document("CutLengthSettings", rows, [languages(), ("defaultLength", 4000), ("minimumLength", 100)])


def weight_xml():
    density = {"SGP": 7.85, "STPG370": 7.85, "SUS304": 7.93, "CU-M": 8.9, "PVC-VP": 1.43}
    rows = []
    for m, rho in density.items():
        for n in NOMINAL:
            t = WALL[n] if m in ("SGP", "STPG370") else WALL[n] * 0.6
            area = 3.141592653589793 * (OUTER[n] - t) * t  # mm2
            rows.append(element("Entry", [("material", m), ("diameter", n), ("weight", fmt(round(area * rho / 1000, 3)))]))
    return document("WeightSettings", rows, [languages(), ("includeFluid", "false"), ("fluidDensity", 1000)])


def weld_xml():
    rows = []
    for m, method in (("STPG370", "Arc"), ("SUS304", "TIG"), ("SGP", "Arc")):
        for n in NOMINAL[4:]:
            rows.append(element("Entry", [("material", m), ("diameter", n), ("thickness", fmt(WALL[n])),
                                          ("method", method), ("passes", 1 if n <= 50 else 2 if n <= 150 else 3)]))
    return document("WeldDBSettings", rows, [languages(), ("enabled", "true")])


def fabricate_xml(tool, materials, allowance):
    rows = [element("Entry", [("material", m), ("diameter", n), ("tool", "%s %dA" % (tool, n)),
                              ("allowance", fmt(round(n * allowance, 2)))]) for m in materials for n in NOMINAL[:9]]
    return document("FablicateDBSettings", rows, [languages(), ("enabled", "true")])


FABRICATE = {
    "FlareDBSettings.xml": ("Flare die", ["CU-M"], 0.05),
    "GroovingDBSettings.xml": ("Roll groover", ["SGP", "STPG370", "SUS304"], 0.1),
    "ExpansionDBSettings.xml": ("Expander", ["CU-M", "PE-X"], 0.2),
    "ClincherDBSettings.xml": ("Clincher", ["SUS304"], 0.15),
    "BurringDBSettings.xml": ("Burring tool", ["CU-M", "SUS304"], 0.08),
    "BendDBSettings.xml": ("Bender", ["CU-M", "SGP"], 3.0),
}


def destination_xml(user=False):
    rows = [element("Destination", [("name", "Site office"), ("address", "1-2-3 Harbour Road"),
                                    ("contact", "Site manager")]),
            element("Destination", [("name", "Fabrication shop"), ("address", "Industrial Estate Unit 7"),
                                    ("contact", "Workshop foreman")])]
    if user:
        rows.append(element("Destination", [("name", "Prefab yard North"), ("address", "North Yard Gate 2"),
                                            ("contact", "Logistics")]))
    return document("DestinationSettings", rows, [("selected", 1 if user else 0)])


def support_interval_xml():
    rows = [element("Entry", [("material", m), ("diameter", n),
                              ("interval", 1800 if n <= 20 else 2000 if n <= 40 else 3000)])
            for m in ("SGP", "STPG370", "SUS304", "CU-M") for n in NOMINAL]
    rows += [element("Entry", [("material", "PVC-VP"), ("diameter", n), ("interval", 1000 if n <= 40 else 1200)])
             for n in NOMINAL[:10]]
    return document("SupportIntervalSettings", rows, [("defaultInterval", 2000), ("supportAtFittings", "true")])


def route_information_xml():
    items = [("Purpose", "true", "", ""), ("Size", "true", "", ""), ("Material", "false", "(", ")"),
             ("Elevation", "true", "FL+", ""), ("Insulation", "false", "", ""), ("Slope", "false", "1/", "")]
    return document("RouteInformationSettings", [element("Item", [("name", n), ("visible", v), ("prefix", p),
                                                                  ("suffix", s)]) for n, v, p, s in items],
                    [("separator", " "), ("followRoute", "true")])


def print_pen_widths_xml():
    standard = [0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 0.18, 0.13, 0.09]
    sets = [element("Set", [("name", "Standard")], [element("Pen", [("number", i + 1), ("width", fmt(w))])
                                                    for i, w in enumerate(standard)]),
            element("Set", [("name", "Bold")], [element("Pen", [("number", i + 1), ("width", fmt(round(w * 1.4, 2)))])
                                                for i, w in enumerate(standard)])]
    return document("PrintPenWidths", sets, [("current", "Standard")])


def print_pen_colors_xml():
    return document("PrintPenColors", [element("Set", [("name", "Standard"), ("monochrome", "true")],
                                               [element("Pen", [("number", i), ("argb", "FF000000")]) for i in range(1, 10)])])


def toolbar_xml():
    return document("ToolBarInfo", [element("Command", [("id", c)]) for c in
                                    ("Cmd.File.New", "Cmd.File.Open", "Cmd.File.Save", "-", "Cmd.Edit.Undo",
                                     "Cmd.Edit.Redo", "-", "Cmd.File.Print")], [("showBelowRibbon", "false")])


def ribbon_xml():
    tabs = [("Piping", [("Draw", ["Cmd.Piping.Pipe", "Cmd.Piping.Riser"]), ("Parts", ["Cmd.Piping.Valve"])]),
            ("Duct", [("Draw", ["Cmd.Duct.Rect", "Cmd.Duct.Round", "Cmd.Duct.Flexible"]),
                      ("Parts", ["Cmd.Duct.Damper", "Cmd.Duct.Diffuser"])]),
            ("Electric", [("Draw", ["Cmd.Electric.CableTray", "Cmd.Electric.Conduit", "Cmd.Electric.Wiring"])]),
            ("Annotate", [("Text", ["Cmd.Annotate.Text", "Cmd.Annotate.Leader"]),
                          ("Dimensions", ["Cmd.Annotate.Dimension", "Cmd.Annotate.SizeLabel"])])]
    return document("RibbonInfo", [element("Tab", [("name", t), ("visible", "true")],
                                           [element("Group", [("name", g)], [element("Command", [("id", c)]) for c in cs])
                                            for g, cs in groups]) for t, groups in tabs], [("minimized", "false")])


def single_line_xml():
    rows = [element("Style", [("purpose", n), ("penColor", p), ("lineType", "Dashed" if c == "Duct" and a != "SA" else
                                                                           "Continuous")])
            for n, a, c, p in PURPOSES if c != "Electric"]
    return document("SingleLineSetting", rows, [("lineWidth", "0.35"), ("drawFlowArrows", "true"), ("arrowSize", "2.5")])


def refrigerant_xml():
    sizes = [(2.8, 9.52, 6.35), (5.6, 12.7, 6.35), (7.1, 15.88, 9.52), (14, 15.88, 9.52), (22.4, 19.05, 9.52),
             (28, 22.22, 9.52), (45, 28.58, 12.7), (56, 28.58, 15.88)]
    return document("RefrigerantSizeSetting", [element("Size", [("maxCapacity", fmt(c)), ("gasPipe", fmt(g)),
                                                                ("liquidPipe", fmt(l))]) for c, g, l in sizes],
                    [("refrigerant", "R32")])


def wiring_mark_xml():
    marks = [("IV", "IV", 1), ("VVF", "VVF", 2), ("VVF3", "VVF", 3), ("CV", "CV", 3), ("CVT", "CVT", 3), ("EM-EEF", "EEF", 2)]
    return document("WiringMarkSetting", [element("Mark", [("cableType", c), ("text", t), ("conductors", n)])
                                          for c, t, n in marks],
                    [("tickLength", 2), ("textHeight", "2.5"), ("showConductorTicks", "true")])


def wiring_hidden_line_xml():
    return document("WiringHiddenLineSetting", [], [("enabled", "true"), ("style", "Break"), ("gap", 1),
                                                    ("hideBehindRoutes", "false")])


DIVISIONS = [("Plumbing", "P", 4), ("Air conditioning", "AC", 3), ("Ventilation", "V", 2), ("Fire protection", "F", 1),
             ("Electrical power", "EP", 6), ("Lighting", "EL", 2), ("Gas", "G", 30)]


def construct_division_xml():
    return document("ConstructDivisionSetting", [element("Division", [("name", n), ("code", c), ("penColor", p)])
                                                 for n, c, p in DIVISIONS], [("version", 2)])


def article_mark_xml():
    return document("ArticleMarkSetting", [element("Rule", [("divisionCode", c), ("prefix", c), ("startNumber", 1)])
                                           for _, c, _ in DIVISIONS],
                    [("version", 5), ("textHeight", "2.5"), ("separator", "-"), ("digits", 3)])


def custom_property_xml(kind):
    props = {
        "custom": [("Fabricator", "Text", ""), ("PrefabGroup", "Text", ""), ("InstallStage", "Integer", "1"),
                   ("Checked", "Boolean", "false"), ("UnitCost", "Number", "")],
        "document": [("ProjectName", "Text", ""), ("ProjectNumber", "Text", ""), ("Client", "Text", ""),
                     ("Designer", "Text", ""), ("Revision", "Integer", "0")],
        "drawing": [("DrawingTitle", "Text", ""), ("DrawingNumber", "Text", ""), ("Scale", "Text", "1:100"),
                    ("DrawnBy", "Text", ""), ("CheckedBy", "Text", ""), ("IssueDate", "Text", "")],
    }[kind]
    return document("CustomPropertySettings", [element("Property", [("name", n), ("type", t), ("default", d),
                                                                    ("visible", "true")]) for n, t, d in props])


def zone_xml():
    zones = [("Zone A", "A", 1), ("Zone B", "B", 3), ("Zone C", "C", 5), ("Core", "CR", 8), ("Plant room", "PR", 30)]
    return document("ZoneSetting", [element("Zone", [("name", n), ("code", c), ("penColor", p)]) for n, c, p in zones],
                    [("showZoneNames", "true"), ("labelHeight", "3.5")])


def electric_board_xml():
    boards = [("Lighting board", "L", 200, 1), ("Power board", "P", 200, 3), ("Motor control", "MCC", 400, 3),
              ("Emergency lighting board", "EL", 100, 1), ("Main switchboard", "MSB", 400, 3)]
    return document("ElectricBoardTypeSetting", [element("BoardType", [("name", n), ("symbol", s), ("voltage", v),
                                                                       ("phases", p)]) for n, s, v, p in boards])


def floor_height_xml(floors):
    return document("FloorHeightSetting", [element("Floor", [("name", n), ("level", l), ("ceilingHeight", c)])
                                           for n, l, c in floors])


DEFAULT_FLOORS = [("B1F", -4000, 2800), ("1F", 0, 3000), ("2F", 4200, 2700), ("3F", 8000, 2700), ("RF", 11800, 0)]


def layout_create_xml():
    sets = [("Standard A1", [("Plan", "A1", 100), ("Section", "A1", 50)]),
            ("Standard A3", [("Plan", "A3", 200), ("Detail", "A3", 20)])]
    return document("LayoutCreateItems", [element("Set", [("name", n)], [element("Layout", [("name", l), ("paperSize", p),
                                                                                            ("scale", s)])
                                                                          for l, p, s in ls]) for n, ls in sets],
                    [("selectedIndex", 0)])


def layer_create_xml():
    sets = [("Mechanical", [l for l in LAYERS if l[1].startswith(("M-", "G-"))]),
            ("Electrical", [l for l in LAYERS if l[1].startswith(("E-", "G-"))])]
    return document("LayerCreateItems", [element("Set", [("name", n)],
                                                 [element("Layer", [("name", name), ("penColor", c),
                                                                    ("lineType", "Continuous"), ("visible", "true"),
                                                                    ("locked", "false")]) for _, name, c in ls])
                                         for n, ls in sets], [("selectedIndex", 0)])


def purpose_create_xml():
    return document("PurposeCreateItem", [element("Purpose", [("name", n), ("abbreviation", a), ("category", c),
                                                              ("penColor", p), ("lineType", "Continuous")])
                                          for n, a, c, p in PURPOSES])


def parts_sub_set_xml():
    subsets = [("Steel pipe screwed", "Chilled water supply", ["SGP-90L", "SGP-45L", "SGP-T", "SGP-RED", "SGP-U"]),
               ("Stainless press", "Cold water", ["SUS-P90L", "SUS-PT", "SUS-PRED"]),
               ("PVC drainage", "Soil drainage", ["DV-LL", "DV-Y", "DV-DT", "DV-RED"])]
    return document("PartsSubSetCreateItem", [element("SubSet", [("name", n), ("purpose", p)],
                                                      [element("Part", [("id", i)]) for i in ids])
                                              for n, p, ids in subsets])


def custom_patterns_xml():
    patterns = [("Brick", "Brick wall", [("0", "0", "0", "0", "6.35", ""), ("90", "0", "0", "6.35", "6.35", "6.35 -6.35")]),
                ("Insulation wave", "Soft insulation", [("0", "0", "0", "0", "3", "2 -1")]),
                ("Gravel", "Gravel fill", [("45", "0", "0", "0", "4", "0 -2"), ("135", "0", "0", "0", "4", "0 -3")])]
    return document("CustomPatterns", [element("Pattern", [("name", n), ("description", d)],
                                               [element("Line", [("angle", a), ("originX", x), ("originY", y),
                                                                 ("offsetX", ox), ("offsetY", oy), ("dashes", ds)])
                                                for a, x, y, ox, oy, ds in lines]) for n, d, lines in patterns])


def property_export_xml(columns):
    return document("PropertyExportSettings", [element("Column", [("entityType", e), ("property", p), ("header", h)])
                                               for e, p, h in columns], [("delimiter", ","), ("writeHeaderRow", "true")])


def property_import_xml(columns, key_property="Id", header_rows=1):
    return document("PropertyImportSettings", [element("Column", [("index", i), ("property", p)])
                                               for i, p in enumerate(columns)],
                    [("delimiter", ","), ("headerRows", header_rows), ("keyColumn", 0), ("keyProperty", key_property),
                     ("overwriteExisting", "true")])


def linked_chart_xml():
    charts = [("Equipment schedule", "Schedules/Equipment.xlsx", "AHU", "A1:H30"),
              ("Pump schedule", "Schedules/Equipment.xlsx", "Pumps", "A1:F20")]
    return document("LinkedChartSettings", [element("Chart", [("name", n), ("sourceFile", f), ("sheet", s), ("range", r),
                                                              ("updateOnOpen", "true")]) for n, f, s, r in charts])


def settings_defaults():
    """The default local settings store: every key that the program reads from it."""
    items = [
        ("LocalSettingsData.Version", "17170688"),
        ("Application.PlanMode", b(False)), ("Application.ElectricMode", b(False)),
        ("Application.SpotPartsTreeLanguage", "2"),
        ("FloorHeightSetting.LookUp", b(True)), ("PartsSettingAngle", "2"),
        ("StaticSettings.Tools.SizeTable.BusductMakerType", "KYTEC"),
        ("StaticSettings.PerformZoomByScroll", b(True)), ("StaticSettings.TakeWheelMessage", b(True)),
        ("StaticSettings.UndoMaxCount", "50"), ("StaticSettings.KeepDrawEntityCount", "20"),
        ("StaticSettings.EnabledAutoBackup2", b(True)), ("StaticSettings.AutoBackupSpan", "60"),
        ("StaticSettings.TemporarySave", b(True)), ("StaticSettings.TemporaryFileCount", "10"),
        ("StaticSettings.EnabledAutoBackupOfOverwrite", b(True)),
        ("StaticSettings.EnabledAutoBackupOfOverwriteLowerVersion", b(True)),
        ("StaticSettings.EnabledDeleteBackup", b(True)), ("StaticSettings.DeleteBackupSpan", "30"),
        ("StaticSettings.MoveMouseCursorOnContextForm", b(True)), ("StaticSettings.ScrollRatio", "5"),
        ("StaticSettings.ZoomRatio", "1.5"), ("StaticSettings.ShowScrollBar", b(True)),
        ("StaticSettings.ShowCrossCursor", b(False)), ("StaticSettings.CrossCursorGraduate", b(True)),
        ("StaticSettings.ShowShadingPosition", b(False)), ("StaticSettings.ShowTopArchiBalloon", b(True)),
        ("StaticSettings.ShowBottomArchiBalloon", b(False)), ("StaticSettings.ShowLeftArchiBalloon", b(True)),
        ("StaticSettings.ShowRightArchiBalloon", b(False)), ("StaticSettings.ShowViewportBarArchiBaseLine", b(True)),
        ("StaticSettings.DoubleSingleOfViewportBar", "0"), ("StaticSettings.OrbitModeOfViewportBar", b(True)),
        ("StaticSettings.IsNonSearchColor", b(True)), ("StaticSettings.NonSearchColor", "8"),
        ("StaticSettings.IsNonSearchColorExternal", b(True)), ("StaticSettings.NonSearchColorExternal", "8"),
        ("StaticSettings.ViewportBarMenuPanel.IsLookUp", b(False)), ("StaticSettings.Shading.IsLookUp", b(False)),
        ("StaticSettings.ViewportBarMenuPanel.Isometric", b(False)),
        ("StaticSettings.ViewportBar.ShowPrivateEntities", b(False)),
        ("StaticSettings.ViewportBar.ShowCommonTopPlaneEntities", b(False)),
        ("StaticSettings.EntityTreeFolderLink", b(True)), ("StaticSettings.AlphaModeOfViewportBar", "0"),
        ("StaticSettings.General.SteelBasicWeight", "0.785"), ("StaticSettings.MeasureRubber", b(False)),
        ("StaticSettings.BasepointDisplay", b(True)),
        ("DrawingSettings.DivideLevel", "3"), ("DrawingSettings.DrawMinimumSize", "0.5"),
        ("DrawingSettings.FixPenWidth", b(False)), ("DrawingSettings.MaxPenWidth", "2"),
        ("DrawingSettings.PenWidthScale", "1"), ("DrawingSettings.RubberTextScale", "0"),
        ("DrawingSettings.TextMinimumSize", "2"),
        ("SelectPointSettings.AnglePitchAngle", "15"), ("SelectPointSettings.AnglePitchPoint", "15"),
        ("SelectPointSettings.DivideDenominator", "2"), ("SelectPointSettings.DivideNumerator", "1"),
        ("SelectPointSettings.DragPitchModel", "100"), ("SelectPointSettings.DragPitchPaper", "10"),
        ("SelectPointSettings.DragZRevise", b(True)), ("SelectPointSettings.EnableAddAdditionalPointBySelect", b(True)),
        ("SelectPointSettings.LengthPitchModel", "10"), ("SelectPointSettings.LengthPitchPaper", "10"),
        ("SelectPointSettings.ProjectRevise", b(True)), ("SelectPointSettings.SearchPointMaskPinned", b(False)),
        ("SelectPointSettings.ZRevise", b(True)),
        ("SelectEntitySettings.AppendMode", b(False)), ("SelectEntitySettings.FixSelectBar", b(False)),
        ("SelectEntitySettings.IntersectsMode", b(False)), ("SelectEntitySettings.MoveSelectBar", b(False)),
        ("SelectEntitySettings.RangeMode", "2"), ("SelectEntitySettings.RangeRubberOpacity", "4"),
        ("SelectEntitySettings.SameBaseFloorOnly", b(False)), ("SelectEntitySettings.SelectArchiBaseLine", b(True)),
        ("SelectEntitySettings.ShowHeightSizeHandle", b(True)), ("SelectEntitySettings.ShowSearchEntityMode", "0"),
        ("SelectEntitySettings.ShowSearchEntityTime", "100"), ("SelectEntitySettings.ShowSelectBar", b(False)),
        ("SelectEntitySettings.ShowToolTip", b(True)), ("SelectEntitySettings.UsedViewportBaseAngle", b(False)),
        ("ColorSettings.BlackBack", b(False)), ("ColorSettings.DisplayBrightness", "0"),
        ("ColorSettings.ShadingBrightness", "0"),
        ("ShadingSettings.AlphaMode", "1"), ("ShadingSettings.Transparency", "50"),
        ("ShadingSettings.ShowEdges", b(True)), ("ShadingSettings.SmoothShading", b(True)),
        ("ShadingSettings.LightIntensity", "0.8"), ("ShadingSettings.AmbientIntensity", "0.3"),
        ("HiddenLineSettings.ShowHiddenLines", b(True)), ("HiddenLineSettings.PenPattern", "4"),
        ("HiddenLineSettings.PenColor", "0"), ("HiddenLineSettings.Gap", "1.5"),
        ("HiddenLineSettings.HideInsulation", b(False)),
        ("AutoHiddenLine.AroundViewSettings.Enabled", b(True)), ("AutoHiddenLine.AroundViewSettings.TargetPipe", b(True)),
        ("AutoHiddenLine.AroundViewSettings.TargetDuct", b(True)),
        ("AutoHiddenLine.AroundViewSettings.TargetCableTray", b(False)),
        ("AutoHiddenLine.AroundViewSettings.HideLowerParts", b(True)),
        ("AutoHiddenLine.AroundViewSettings.MinimumGap", "50"), ("AutoHiddenLine.AroundViewSettings.Gap", "1"),
        ("InterferenceSettings.Clearance", "50"), ("InterferenceSettings.IncludeInsulation", b(True)),
        ("InterferenceSettings.CheckPipe", b(True)), ("InterferenceSettings.CheckDuct", b(True)),
        ("InterferenceSettings.CheckCableTray", b(True)), ("InterferenceSettings.CheckArchitecture", b(False)),
        ("InterferenceSettings.IgnoreSameSystem", b(False)),
        ("PartsSearchSettings.LastKeyword", ""), ("PartsSearchSettings.MatchWholeWord", b(False)),
        ("PartsSearchSettings.SearchSubFolders", b(True)), ("PartsSearchSettings.SearchUserParts", b(True)),
        ("PartsSearchSettings.MaxResults", "200"),
        ("SleeveSettings.Material", "SGP"), ("SleeveSettings.Clearance", "25"),
        ("SleeveSettings.IncludeInsulation", b(True)), ("SleeveSettings.ProtrusionLength", "0"),
        ("SleeveSettings.RoundUpStep", "25"),
        ("TextFormatSettings.FontName", "Arial"), ("TextFormatSettings.Height", "2.5"),
        ("TextFormatSettings.WidthFactor", "0.8"), ("TextFormatSettings.Spacing", "0"),
        ("TextFormatSettings.DecimalPlaces", "0"),
        ("MeasureStyleSettings.TextHeight", "2.5"), ("MeasureStyleSettings.ArrowSize", "2"),
        ("MeasureStyleSettings.ArrowType", "0"), ("MeasureStyleSettings.ExtensionLineOffset", "1"),
        ("MeasureStyleSettings.DecimalPlaces", "0"), ("MeasureStyleSettings.ShowUnit", b(False)),
        ("OSnapSettings.EndPoint", b(True)), ("OSnapSettings.MidPoint", b(True)), ("OSnapSettings.Center", b(True)),
        ("OSnapSettings.Intersection", b(True)), ("OSnapSettings.Perpendicular", b(False)),
        ("OSnapSettings.Nearest", b(False)), ("OSnapSettings.Connector", b(True)), ("OSnapSettings.Aperture", "10"),
        ("SleeveOuterDiameterSettings.Enabled", b(True)),
        ("SleeveOuterDiameterSettings.Diameters",
         ";".join("%d:%s" % (n, fmt(OUTER[n] + 40)) for n in NOMINAL[:10])),
        ("SteelSizeTable.DefaultType", "H"), ("SteelSizeTable.DefaultSize", "H-200x100x5.5x8"),
        ("SteelSizeTable.HiddenSizes", ""),
        ("SharingSettings.SharingModeDocument", b(False)), ("SharingSettings.SharingModeLibrary", b(False)),
        ("SharingSettings.SharingModeParts", b(False)), ("SharingSettings.DocumentDirectory", ""),
        ("SharingSettings.LibraryDirectory", ""), ("SharingSettings.PartsDirectory", ""),
    ]
    return items


def parameters_defaults():
    """The installation's parameters store: panel defaults of the drawing commands, dialog
    placements, parts options, opacity and add-in switches (a few thousand keys)."""
    items = [("PartsOptionSettings.ExtendedInfoToolTip", b(False)),
             ("PartsOptionSettings.IgnoreDrawingLanguageCheck", b(False)),
             ("PartsOptionSettings.OverlapParts3D", b(False)),
             ("PartsOptionSettings.ShowAllPartsProperties", b(False)),
             ("PartsOptionSettings.ShowPaintArea", b(False)),
             ("EntityTypeOpacitySetting.Enabled", b(False))]
    items += [("EntityTypeOpacitySetting.Opacity.%d" % i, "100") for i in range(100)]
    for addin in ("ANDPAD", "BIMcloud", "BLoop", "BimXd", "CatendaHub", "CheX", "DaikinIndustries", "GyroEyeHolo",
                  "InfiPoints", "MelBim", "Qrespo", "RerararaVivuruz", "Revit", "SpiderPlus", "Zodirazir"):
        items.append(("Application.Info.%sAddin" % addin, b(addin in ("Revit", "BIMcloud"))))
    for kind in ("HType", "LType", "CType"):
        items.append(("CmdPanel.General.SteelCreatePanel.%s.Alignment" % kind, "Left"))
    # Panel defaults per drawing command and material or purpose.
    pipe_fields = [("Size", None), ("Elevation", "2400"), ("ElevationBase", "FL"), ("Insulation", "GW25"),
                   ("Connection", None), ("Slope", "0"), ("AutoElbow", b(True)), ("AutoTee", b(True)),
                   ("ShowDimension", b(False)), ("SnapToConnector", b(True)), ("KeepHorizontal", b(True)),
                   ("Purpose", None), ("PenColor", "0"), ("Layer", "Pipe"), ("ReducerType", "Concentric"),
                   ("BendRadius", "1.5"), ("InsulationVisible", b(True)), ("LastAngle", "0"),
                   ("OffsetFromWall", "150"), ("RiserDirection", "Up")]
    for material, _ in PIPE_MATERIALS:
        for purpose, abbreviation, category, _ in PURPOSES:
            if category != "Pipe":
                continue
            prefix = "CmdPanel.Piping.PipeCreatePanel.%s.%s" % (material, abbreviation)
            for field, value in pipe_fields:
                if value is None:
                    value = {"Size": "50", "Connection": "Screw", "Purpose": purpose}[field]
                items.append(("%s.%s" % (prefix, field), value))
    duct_fields = [("Width", "400"), ("Height", "250"), ("Diameter", "200"), ("Elevation", "2700"),
                   ("ElevationBase", "FL"), ("Insulation", "GW25"), ("Shape", "Rect"), ("AutoElbow", b(True)),
                   ("ElbowType", "Radius"), ("FlangeType", "Angle"), ("Layer", "Duct"), ("AirFlow", "1200"),
                   ("VelocityLimit", "6"), ("KeepAspect", b(False)), ("Alignment", "Center")]
    for purpose, abbreviation, category, _ in PURPOSES:
        if category != "Duct":
            continue
        for shape in ("Rect", "Round", "Oval", "Flex"):
            prefix = "CmdPanel.Ducting.DuctCreatePanel.%s.%s" % (shape, abbreviation)
            for field, value in duct_fields:
                items.append(("%s.%s" % (prefix, field), value))
    for tray in ("Ladder", "Punched", "Solid", "Wire mesh"):
        for field, value in (("Width", "300"), ("Height", "100"), ("Elevation", "3000"), ("Material", "HDZ"),
                             ("Layer", "CableTray"), ("Cover", b(False)), ("Separator", b(False))):
            items.append(("CmdPanel.Electric.CableTrayCreatePanel.%s.%s" % (tray.replace(" ", ""), field), value))
    dialogs = ["OptionSettings", "LayerSettings", "PartsDialog", "PartsSearch", "PropertyEditor", "PrintDialog",
               "AggregateDialog", "InterferenceResult", "SleeveSettingsDialog", "SupportSettingsDialog",
               "FloorHeightDialog", "PurposeDialog", "SubSetDialog", "ExportIfcDialog", "ImportDialog",
               "PenSettings", "ColorSettings", "ShortcutKeyDialog", "RibbonCustomize", "ContextMenuCustomize",
               "LayoutManager", "EntityTree", "CalculationDialog", "PressureLossDialog", "ViewportBar"]
    for i, dialog in enumerate(dialogs):
        items.append(("ResetableWindowBounds$%s" % dialog, "%d,%d,%d,%d" % (120 + i * 8, 90 + i * 6, 640, 480)))
        items.append(("ResetableWindowSize$%s.Splitter" % dialog, "%d,%d" % (220, 400)))
    items += [("RecentFile.%d" % i, "") for i in range(20)]
    return items


# ---------------------------------------------------------------------------------------------
# Binary files


def cursor_file(hotspot, pattern):
    """A 32 x 32 monochrome cursor (.cur): an ICONDIR of type 2, one entry, a BITMAPINFOHEADER,
    a two-colour palette, the XOR mask and the AND mask."""
    width = height = 32
    xor_rows, and_rows = [], []
    for y in range(height):
        xor_bits = and_bits = 0
        for x in range(width):
            inside = pattern(x, y)
            if inside:
                xor_bits |= 1 << (31 - x)
            else:
                and_bits |= 1 << (31 - x)
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    # Bitmaps are stored bottom-up.
    xor_mask = b"".join(reversed(xor_rows))
    and_mask = b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0, len(xor_mask) + len(and_mask), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x00000000, 0x00FFFFFF)
    image = header + palette + xor_mask + and_mask
    icondir = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width, height, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return icondir + entry + image


CURSORS = {
    "PipeDraw": ((0, 0), lambda x, y: x == y or (y == 24 and 8 <= x <= 28) or (x == 28 and 16 <= y <= 24)),
    "DuctDraw": ((0, 0), lambda x, y: x == y or (14 <= x <= 28 and y in (16, 26)) or (x in (14, 28) and 16 <= y <= 26)),
    "Pick": ((15, 15), lambda x, y: (x in (10, 20) and 10 <= y <= 20) or (y in (10, 20) and 10 <= x <= 20)),
    "Rotate": ((15, 15), lambda x, y: 90 <= (x - 15) ** 2 + (y - 15) ** 2 <= 110 and not (x > 15 and y < 15)),
    "ZoomIn": ((12, 12), lambda x, y: 70 <= (x - 12) ** 2 + (y - 12) ** 2 <= 90 or (x == 12 and 8 <= y <= 16)
                                      or (y == 12 and 8 <= x <= 16) or (x == y and x > 19)),
    "ZoomOut": ((12, 12), lambda x, y: 70 <= (x - 12) ** 2 + (y - 12) ** 2 <= 90 or (y == 12 and 8 <= x <= 16)
                                       or (x == y and x > 19)),
    "Measure": ((0, 31), lambda x, y: y == 31 - x or (x % 4 == 0 and abs(y - (31 - x)) <= 2)),
    "Eyedropper": ((0, 31), lambda x, y: abs(y - (31 - x)) <= 1 and x < 24),
}


def zip_archive(entries):
    """A ZIP archive with fixed timestamps, deflated, in the given order."""
    import io
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 4, 1, 9, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 0
            archive.writestr(info, text.encode("utf-8"))
    return buffer.getvalue()


def col(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def sheet_xml(rows):
    out = []
    for r, row in enumerate(rows, start=1):
        cells = []
        for c, value in enumerate(row):
            ref = "%s%d" % (col(c), r)
            if isinstance(value, (int, float)):
                cells.append('<c r="%s"><v>%s</v></c>' % (ref, fmt(value)))
            else:
                cells.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, escape(value)))
        out.append('<row r="%d">%s</row>' % (r, "".join(cells)))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            "<sheetData>%s</sheetData></worksheet>" % "".join(out))


def workbook(sheets):
    """A minimal Office Open XML workbook: content types, relationships, the workbook and its sheets."""
    overrides = "".join('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/'
                        'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % (i + 1)
                        for i in range(len(sheets)))
    content_types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                     '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                     '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                     '<Default Extension="xml" ContentType="application/xml"/>'
                     '<Override PartName="/xl/workbook.xml" ContentType="application/'
                     'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' + overrides + "</Types>")
    root_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                 '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                 'relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    sheet_entries = "".join('<sheet name=%s sheetId="%d" r:id="rId%d"/>' % (quoteattr(name), i + 1, i + 1)
                            for i, (name, _) in enumerate(sheets))
    workbook_xml = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                    '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                    "<sheets>%s</sheets></workbook>" % sheet_entries)
    workbook_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                     '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
                     "".join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                             'relationships/worksheet" Target="worksheets/sheet%d.xml"/>' % (i + 1, i + 1)
                             for i in range(len(sheets))) + "</Relationships>")
    entries = [("[Content_Types].xml", content_types), ("_rels/.rels", root_rels), ("xl/workbook.xml", workbook_xml),
               ("xl/_rels/workbook.xml.rels", workbook_rels)]
    entries += [("xl/worksheets/sheet%d.xml" % (i + 1), sheet_xml(rows)) for i, (_, rows) in enumerate(sheets)]
    return zip_archive(entries)


def support_selection_workbook():
    hangers = [["Nominal", "Single pipe", "Rod", "Anchor", "Max load kg"]]
    for n in NOMINAL[:12]:
        rod = 9 if n <= 80 else 12 if n <= 150 else 16
        hangers.append(["%dA" % n, "Band hanger %dA" % n, "W3/8" if rod == 9 else "W1/2" if rod == 12 else "W5/8",
                        "M%d" % (rod + 1), round(OUTER[n] * 2.2, 1)])
    racks = [["Pipes", "Total width", "Steel", "Rod"]]
    for count, width, steel, rod in ((2, 300, "L-40x40x3", "W3/8"), (3, 450, "L-50x50x4", "W3/8"),
                                     (4, 600, "L-50x50x6", "W1/2"), (6, 900, "C-100x50x5x7.5", "W1/2")):
        racks.append([count, width, steel, rod])
    return workbook([("Hangers", hangers), ("Racks", racks)])


def smoke_exhaust_workbook():
    rows = [["Area m2", "Air flow m3/min", "Diffuser", "Neck size"]]
    for area in (100, 200, 300, 400, 500):
        flow = area * 1
        rows.append([area, flow, "Smoke exhaust port", "%dx%d" % (300 + area // 2, 300)])
    return workbook([("Selection", rows)])


# ---------------------------------------------------------------------------------------------


def generate(out):
    # Only the four roots are generated; anything else in the folder (its README) stays.
    for folder in ("install", "user", "common", "temp"):
        if os.path.isdir(os.path.join(out, folder)):
            shutil.rmtree(os.path.join(out, folder))
    w = Writer(out)

    files = "install/Files/"
    w.write(files + "Colors.xml", colors_xml(False))
    w.write(files + "BlackBackColors.xml", colors_xml(True))
    w.write(files + "Widths.xml", widths_xml())
    w.write(files + "Patterns_EN.xml", patterns_xml())
    w.write(files + "HatchStyles_EN.xml", hatch_styles_xml())
    w.write(files + "TilePattern_EN.xml", tile_patterns_xml())
    w.write(files + "RGBColorName_EN.xml", rgb_color_names_xml())
    w.write(files + "ValueLists.xml", value_lists_xml("JP"))
    w.write(files + "ValueLists_CN.xml", value_lists_xml("CN"))
    w.write(files + "ValueLists_EN.xml", value_lists_xml("EN"))
    w.write(files + "Names_EN.xml", names_xml())
    w.write(files + "DefaultLayerNames_EN.xml", default_layer_names_xml())
    w.write(files + "EntityInfos_EN.xml", entity_infos_xml())
    w.write(files + "PropertyInfos_EN.xml", property_infos_xml())
    w.write(files + "PropertyPartsOrder.xml", property_parts_order_xml())
    w.write(files + "ToolTipInfos_EN.xml", tool_tips_xml())
    w.write(files + "PurposeList_EN.xml", purpose_list_xml())
    w.write(files + "SizeTable.xml", size_table_xml(""))
    w.write(files + "SizeTableM.xml", size_table_xml("M"))
    w.write(files + "SizeTableM2.xml", size_table_xml("M2"))
    w.write(files + "RouteInfomationFormatList_EN.xml", route_formats_xml())
    w.write(files + "CalculationTables.xml", calculation_tables_xml())
    w.write(files + "LiftingHeightSetting_EN.dat", lifting_height_xml(
        [("Office", 30, 0.3, 1.1), ("Hotel", 70, 0.3, 1.1), ("Hospital", 100, 0.35, 1.2), ("Residential", 50, 0.3, 1.1)],
        "Office"))
    w.write(files + "PressureLossCoefficientsSetting_EN.dat", pressure_loss_xml(PRESSURE_LOSS, "Duct"))
    w.write(files + "IfcEntityInfos.xml", ifc_xml("2x3"))
    w.write(files + "Ifc4.0EntityInfos.xml", ifc_xml("4"))
    w.write(files + "UBoltSizeTable.xml", ubolt_xml())
    w.write(files + "StemTable.csv", stem_table_csv())
    w.write(files + "ShortcutKeysViewer.xml", shortcut_keys_xml())
    w.write(files + "ContextMenuInfos_EN.xml", context_menus_xml())
    w.write(files + "SystemColors_EN.xml", system_colors_defaults_xml())
    w.write(files + "SteelSize(JIS).xml", steel_size_xml())
    w.write(files + "LightGaugeSteelSize.xml", light_gauge_xml())
    # Read on first use only.
    w.write(files + "DiDoduri_EN.xml", ceq_purpose_xml())
    w.write(files + "RouteConnectInfos_EN.xml", route_connect_xml())
    w.write(files + "AggregateInfos_EN.xml", aggregate_infos_xml())
    w.write(files + "SpotPartsComboBoxValue.xml", combo_box_values_xml())
    w.write(files + "LayerInitialInfo_EN.xml", layer_initial_info_xml())
    w.write(files + "SpotPartsInitialtLayerNames_EN.xml", spot_parts_layer_names_xml())

    # What the host executable carries as a resource, shipped beside it on this platform.
    w.write("install/CommandInfos_EN.xml", command_infos_xml())

    for name, (hotspot, pattern) in sorted(CURSORS.items()):
        w.write("install/Cursors/%s.cur" % name, cursor_file(hotspot, pattern))
    write_images(w, "install/Images/")

    program = "install/PartsProgram_EN/"
    w.write(program + "Files/SpotPartsTree.xml", system_tree_xml())
    w.write(program + "Files/PartAttributeJudgeTable.xml", part_attribute_judge_xml())
    w.write(program + "Files/SystemDesignSymbolConvertTable.xml", design_symbol_convert_xml())
    w.write(program + "CommonDefault/SpotPartsTreeMaker.xml", maker_tree_xml("default"))

    d = "install/LocalDataFiles_EN/"
    w.write(d + "Settings.xml", store(settings_defaults()))
    w.write(d + "Parameters.xml", store(parameters_defaults()))
    w.write(d + "DebugFlags.xml", document("DebugFlags", [element("Flag", [("name", n), ("value", "false")]) for n in
                                                          ("Timing", "DrawBounds", "CommandTrace", "SnapTrace")],
                                           [("enabled", "false")]))
    w.write(d + "WeightSettings.xml", weight_xml())
    w.write(d + "PipeInsertLengthSettings.xml", pipe_insert_xml())
    w.write(d + "CutLengthSettings.xml", cut_length_xml())
    w.write(d + "DestinationSettings.dat", destination_xml())
    w.write(d + "WeldDBSettings.xml", weld_xml())
    for name, (tool, materials, allowance) in FABRICATE.items():
        w.write(d + name, fabricate_xml(tool, materials, allowance))
    w.write(d + "SupportIntervalSettings.xml", support_interval_xml())
    w.write(d + "SupportSelectionTable.xlsx", support_selection_workbook())
    w.write(d + "RouteInformationSettings.xml", route_information_xml())
    w.write(d + "PrintPenWidths.dat", print_pen_widths_xml())
    w.write(d + "QuickAccessToolBarInfo.xml", toolbar_xml())
    w.write(d + "CustomRibbonInfo.xml", ribbon_xml())
    w.write(d + "DatabaseSettings.xml", store([("DatabaseSettings.PartsDatabase", "Standard"),
                                               ("DatabaseSettings.UseMakerParts", b(True)),
                                               ("DatabaseSettings.SizeStandard", "JIS"),
                                               ("DatabaseSettings.Unit", "mm")]))
    w.write(d + "DocumentSettings.xml", store([("DocumentSettings.DefaultScale", "100"),
                                               ("DocumentSettings.PaperSize", "A1"),
                                               ("DocumentSettings.TextHeight", "2.5"),
                                               ("DocumentSettings.NorthAngle", "90"),
                                               ("DocumentSettings.ShowTitleBlock", b(True))]))
    w.write(d + "SingleLineSetting.dat", single_line_xml())
    w.write(d + "RefrigerantSizeSetting.dat", refrigerant_xml())
    w.write(d + "WiringMarkSetting.dat", wiring_mark_xml())
    w.write(d + "WiringHiddenLineSetting.dat", wiring_hidden_line_xml())
    w.write(d + "ConstructDivisionSetting.dat", construct_division_xml())
    w.write(d + "CustomPropertySettings.dat", custom_property_xml("custom"))
    w.write(d + "DocumentInfoPropertySettings.dat", custom_property_xml("document"))
    w.write(d + "DrawingInfoPropertySettings.dat", custom_property_xml("drawing"))
    w.write(d + "ArticleMarkSetting.dat", article_mark_xml())
    w.write(d + "ZoneSetting.dat", zone_xml())
    w.write(d + "ElectricBoardTypeSetting.dat", electric_board_xml())
    w.write(d + "FloorHeightSetting.dat", floor_height_xml(DEFAULT_FLOORS))
    w.write(d + "LayoutCreateInfos.dat", layout_create_xml())
    w.write(d + "LayerInfos.dat", layer_create_xml())
    w.write(d + "PurposeInfos.dat", purpose_create_xml())
    w.write(d + "PartsSubSetInfos.dat", parts_sub_set_xml())
    w.write(d + "DifferentConnections.xml", store([("SGP-90L", "Screw>Press"), ("SUS-P90L", "Press>Groove"),
                                                   ("DV-LL", "Cement>Rubber ring")]))
    w.write(d + "CustomPatterns.xml", custom_patterns_xml())
    w.write(d + "PropertyExport.dat", property_export_xml(
        [("Pipe", "Size", ""), ("Pipe", "Material", ""), ("Pipe", "Length", "Length (mm)"), ("Duct", "Width", ""),
         ("Duct", "Height", ""), ("Equipment", "ModelNumber", "Model")]))
    w.write(d + "CheXExport.dat", property_export_xml(
        [("Equipment", "Maker", ""), ("Equipment", "ModelNumber", ""), ("Equipment", "Capacity", "")]))
    w.write(d + "ANDPADExport.dat", property_export_xml(
        [("Pipe", "Purpose", "System"), ("Pipe", "Size", ""), ("Valve", "ValveType", "Valve")]))
    w.write(d + "PropertyImport.dat", property_import_xml(["Id", "Maker", "ModelNumber", "Capacity"]))
    w.write(d + "SpiderPlusImport.dat", property_import_xml(["Id", "Checked", "InstallStage"]))
    w.write(d + "SpiderPlusImportJSON.dat", property_import_xml(["Id", "LuminousFlux"], header_rows=0))
    w.write(d + "SpiderPlusImportJSONForPressure.dat", property_import_xml(["Id", "Load"], header_rows=0))
    w.write(d + "CheXImport.dat", property_import_xml(["ModelNumber", "Maker", "Power", "Weight"], "ModelNumber"))
    w.write(d + "LinkedChartSettings.dat", linked_chart_xml())
    w.write(d + "SmokeExhaustDiffuserSelectionTable.xlsx", smoke_exhaust_workbook())

    # The user's data folder after some use of the program.
    u = "user/Files/"
    w.write(u + "Settings.xml", store([
        ("LocalSettingsData.Version", "16842752"),  # written by release 1.1: the shortcut keys are brought up to date
        ("StaticSettings.UndoMaxCount", "100"), ("StaticSettings.AutoBackupSpan", "30"),
        ("StaticSettings.ShowCrossCursor", b(True)), ("ColorSettings.BlackBack", b(True)),
        ("ColorSettings.DisplayBrightness", "-20"), ("DrawingSettings.PenWidthScale", "1.25"),
        ("SelectPointSettings.AnglePitchAngle", "22.5"), ("PartsSettingAngle", "3"),
        ("StaticSettings.Tools.SizeTable.BusductMakerType", "NITTO"), ("Application.PlanMode", b(True)),
        ("Application.SpotPartsTreeLanguage", "0"), ("TextFormatSettings.FontName", "DejaVu Sans"),
        ("InterferenceSettings.Clearance", "75"), ("SubSetSettings.LastSubSet", "Steel pipe screwed"),
    ]))
    w.write(u + "Parameters.xml", store(
        [("PartsOptionSettings.ShowAllPartsProperties", b(True)),
         ("EntityTypeOpacitySetting.Enabled", b(True)), ("EntityTypeOpacitySetting.Opacity.3", "40"),
         ("CmdPanel.Piping.PipeCreatePanel.SGP.CHS.Size", "80"),
         ("CmdPanel.Piping.PipeCreatePanel.SGP.CHS.Elevation", "2850"),
         ("CmdPanel.Ducting.DuctCreatePanel.Rect.SA.Width", "600"),
         ("ResetableWindowBounds$OptionSettings", "200,150,720,560")] +
        [("RecentFile.%d" % i, "/home/designer/Projects/Harbour Tower/%s.hvx" % n) for i, n in
         enumerate(("B1F mechanical", "1F mechanical", "2F mechanical", "Plant room"))] +
        [("RecentCommand.%d" % i, c) for i, c in enumerate(("Cmd.Piping.Pipe", "Cmd.Duct.Rect", "Cmd.Edit.Move"))]))
    w.write(u + "SpotPartsTreeLanguagePack.xml", document("SpotPartsTreeLanguagePack", [
        element("Language", [("name", "Japanese"), ("enabled", "true"), ("destination", "/opt/halvex/PartsProgram_JP")],
                [element("TreeFile", text="SpotPartsTree.xml")]),
        element("Language", [("name", "Chinese"), ("enabled", "false"), ("destination", "/opt/halvex/PartsProgram_CN")],
                [element("TreeFile", text="SpotPartsTree.xml")])], [("enabled", "false")]))
    w.write(u + "DebugFlags.xml", document("DebugFlags", [element("Flag", [("name", "CommandTrace"), ("value", "true")])]))
    w.write(u + "Infomation.xml", store([("AutoBackupDirectory", ""), ("AccountName", "Designer")]))
    w.write(u + "SystemColors.xml", document("SystemColors", [
        element("Color", [("name", "Rubber"), ("normal", "#FF202020"), ("blackBack", "#FFF0F0F0"),
                          ("useBlackBack", "true")])]))
    w.write(u + "PipeInsertLengthSettings.xml", pipe_insert_xml(1.1))
    w.write(u + "DestinationSettings.dat", destination_xml(user=True))
    w.write(u + "LiftingHeightSetting.dat", lifting_height_xml([("Harbour Tower", 80, 0.3, 1.15)], "Harbour Tower"))
    w.write(u + "FloorHeightSetting.dat", floor_height_xml(
        [("B1F", -4500, 3000), ("1F", 0, 3200), ("2F", 4500, 2800), ("3F", 8400, 2800), ("4F", 12300, 2800),
         ("RF", 16200, 0)]))
    w.write(u + "AggregateFiles.dat", document("AggregateFiles", [
        element("File", [("name", "Floor 1 pipes"), ("kind", "PipeLength"), ("path", "Quantities/1F_pipes.csv")]),
        element("File", [("name", "Floor 1 ducts"), ("kind", "DuctArea"), ("path", "Quantities/1F_ducts.csv")])]))

    c = "common/PartsCommon_EN/"
    w.write(c + "SpotPartsTreeUser.xml", user_tree_xml())
    w.write(c + "SpotPartsTreeMaker.xml", maker_tree_xml("local"))
    w.write(c + "SpotPartsTreeUserDesignSymbol.xml", design_symbol_tree_xml())

    w.keep("temp")
    return w.count


def main():
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUT
    count = generate(out)
    print("wrote %d files to %s" % (count, out))


if __name__ == "__main__":
    main()
