"""The view templates of the game screens (content/views/screens.json): counters, prompts and dialogs.\n\nRun it after a change; the JSON it writes is committed. Sizes are canvas pixels of the 1080 x 1920\nreference, y down; every button is at least 110 pixels, well above 48 dp."""
import json
INK=[0.23,0.17,0.29,1]
CREAM=[1,0.97,0.91,1]
def rt(pos=(0,0),size=(100,100),amin=(0.5,0.5),amax=None,pivot=None):
    d={"type":"RectTransform","anchorMin":list(amin),"anchorMax":list(amax or amin),"anchoredPosition":list(pos),"sizeDelta":list(size)}
    if pivot: d["pivot"]=list(pivot)
    return d
def stretch(): return rt((0,0),(0,0),(0,0),(1,1))
def img(image=None,color=None,shape=None,radius=None,outline=None,ow=0,ray=True):
    d={"type":"UIImage"}
    if image: d["image"]=image
    if color: d["color"]=color
    if shape: d["shape"]=shape
    if radius: d["cornerRadius"]=radius
    if outline: d["outlineColor"]=outline; d["outlineWidth"]=ow
    if not ray: d["raycastTarget"]=False
    return d
def txt(t,size=60,color=None):
    d={"type":"UIText","text":t,"fontSize":size}
    if color: d["color"]=color
    return d
def node(name,comps,children=None):
    n={"name":name,"components":comps}
    if children: n["children"]=children
    return n
def button(name,pos,size,image=None,color=None,label=None,labelSize=60,amin=(0.5,0.5),children=None):
    comps=[rt(pos,size,amin)]
    if image: comps.append(img(image))
    else: comps.append(img(color=color,radius=min(size)/2,outline=INK,ow=10))
    comps.append({"type":"UIButton"})
    ch=list(children or [])
    if label: ch.append(node("Label",[stretch(),txt(label,labelSize,[1,1,1,1])]))
    return node(name,comps,ch)
def fit(n, size):
    """Shrinks the node uniformly where its parent has less room than `size` (a short, tablet canvas)."""
    for c in n["components"]:
        if c["type"] == "RectTransform":
            c["fitSize"] = list(size)
    return n
def dim(): return node("Dim",[stretch(),img(color=[0.16,0.12,0.22,0.45])])
def card(size,children,color=CREAM):
    return node("Content",[rt((0,0),size),img(color=color,radius=90,outline=INK,ow=12)],children)

def counter(name,icon,x,label,amountSize=64):
    return node(name,[rt((x,110),(400,140),(0,0))],[
        node("Background",[rt((20,0),(340,110)),img(color=[1,1,1,0.92],radius=55,outline=INK,ow=8)]),
        node("Icon",[rt((-150,0),(130,130)),img(icon,ray=False)]),
        node("Amount",[rt((5,0),(230,100)),txt("0",amountSize,INK)]),
        button("AddButton",(170,0),(120,120),color=[0.45,0.8,0.42,1],label="+",labelSize=90),
        node("AdButtonPanel",[rt((60,150),(260,130))],[
            button("AdButton",(0,0),(260,130),color=[1,0.62,0.3,1],children=[
                node("Icon",[rt((-60,0),(100,100)),img("ui_video",ray=False)]),
                node("Label",[rt((50,0),(150,100)),txt(label,50,[1,1,1,1])])])])])

# A gift, and the daily gift button, bounce in "Available" and stand still in "NotAvailable".
ANIMATOR={"type":"Animator","initial":"NotAvailable","states":[{"name":"NotAvailable"},{"name":"Available"}]}
GIFTS=[("fx_coin","500"),("baby_bunny",""),("fx_energy","50"),("egg_chick",""),("egg_dragon",""),("fx_coin","1000")]
def gift(i,icon,label):
    x=(i%3-1)*250; y=-120+(i//3)*300
    ch=[node("Icon",[rt((0,-20),(160,160)),img(icon,ray=False)])]
    if label: ch.append(node("Amount",[rt((0,85),(230,80)),txt(label,62,INK)]))
    ch.append(node("Day",[rt((-75,-100),(84,84)),img(color=[1,0.62,0.3,1],shape="Ellipse",ray=False)],[node("Label",[stretch(),txt(str(i+1),56,[1,1,1,1])])]))
    ch.append(node("CheckMark",[rt((70,80),(110,110)),img("fx_star",ray=False)]))
    return node("Gift%d"%(i+1),[rt((x,y),(230,270)),img(color=[1,1,1,1],radius=40,outline=INK,ow=8),{"type":"UIButton"},ANIMATOR],ch)

def shop_views():
    item=node("PanelShopItem",[rt((0,330),(720,300),(0.5,0)),img(color=[1,1,1,1],radius=60,outline=INK,ow=10),{"type":"UIButton"}],[
        node("Icon",[rt((-200,0),(230,230)),img("item_cactus",ray=False)]),
        node("BuyItemPanel",[rt((150,0),(330,150)),img(color=[0.45,0.8,0.42,1],radius=75,outline=INK,ow=8,ray=False)],[
            node("Coin",[rt((-105,0),(100,100)),img("fx_coin",ray=False)]),
            node("Price",[rt((40,0),(180,100)),txt("0",64,[1,1,1,1])])]),
        node("GetItemPanel",[stretch(),img(color=[1,0.62,0.3,1],radius=60,ray=False)],[
            node("Video",[rt((-250,0),(150,150)),img("ui_video",ray=False)]),
            node("Text",[rt((70,0),(480,200)),txt("Get 1 RANDOM\nitem for FREE",54,[1,1,1,1])])]),
        node("NewItem",[rt((300,-110),(110,110)),img("ui_exclamation",ray=False)])])
    shop=node("PanelShop",[stretch()],[dim(),fit(node("Content",[rt((0,0),(860,1400)),img(color=[0.85,0.95,1,1],radius=90,outline=INK,ow=12)],[
        node("Title",[rt((0,-600),(700,120)),txt("Shop",84,INK)]),
        node("Items",[stretch()]),
        button("CloseButton",(380,-640),(170,170),image="ui_close")]),(1080,1500))])
    got=node("PanelShopGotItems",[stretch()],[dim(),card((820,640),[
        node("Message",[rt((0,-190),(700,120)),txt("Unlocked 1 item",70,INK)])]+[
        node("Icon%d"%(i+1),[rt(((i-1)*230,40),(200,200)),img("item_cactus",ray=False)]) for i in range(3)]+[
        button("CloseButton",(360,-280),(170,170),image="ui_close")])])
    shopButton=button("ButtonShop",(-130,-150),(190,190),amin=(1,1),color=[0.55,0.78,1,1],children=[
        node("Icon",[rt((0,0),(130,130)),img("item_cactus",ray=False)]),
        node("ExclamationMark",[rt((70,-70),(90,90)),img("ui_exclamation",ray=False)])])
    return [shopButton,shop,item,got]

def house_views():
    green=[0.45,0.8,0.42,1]
    arrow=lambda name,pos,amin: node(name,[rt(pos,(130,130),amin),img("ui_arrow",ray=False)])
    buttons=[
        button("ButtonGrow",(0,-170),(250,250),amin=(0.5,1),color=green,children=[node("Icon",[rt((0,0),(170,170)),img("egg_chick",ray=False)])]),
        button("ButtonRoom",(340,-150),(190,190),amin=(0,1),color=[1,0.75,0.85,1],children=[node("Icon",[rt((0,0),(130,130)),img("window_round",ray=False)])]),
        button("ButtonPetBook",(-340,-150),(190,190),amin=(1,1),color=[1,0.85,0.45,1],children=[node("Icon",[rt((0,0),(130,130)),img("baby_bunny",ray=False)])]),
        button("ButtonRateUs",(-120,520),(170,170),amin=(1,0),color=[1,0.62,0.3,1],children=[node("Icon",[rt((0,0),(110,110)),img("fx_star",ray=False)])]),
        button("ButtonMoreGames",(-120,710),(170,170),amin=(1,0),color=[0.7,0.6,1,1],children=[node("Icon",[rt((0,0),(110,110)),img("fx_sparkle",ray=False)])]),
        arrow("GrowAnimalTutorialArrow",(0,-380),(0.5,1)),
        arrow("ShopTutorialArrow",(-130,-330),(1,1)),
        arrow("PetBookTutorialArrow",(-340,-330),(1,1))]
    star=lambda i: node("Star%d"%(i+1),[rt(((i-2)*150,-20),(140,140)),img("fx_star"),{"type":"UIButton"}])
    rate=node("PanelRateUs",[stretch()],[dim(),card((860,700),[
        node("Text",[rt((0,-200),(760,120)),txt("Do you like the game?",64,INK)])]+[star(i) for i in range(5)]+[
        button("RateButton",(0,200),(420,150),color=green,label="Rate",labelSize=64),
        button("CloseButton",(380,-300),(170,170),image="ui_close")])])
    msg=node("PanelMessageBox",[stretch()],[dim(),card((860,560),[
        node("Icon",[rt((0,-140),(180,180)),img("ui_exclamation",ray=False)]),
        node("Text",[rt((0,80),(760,220)),txt("",60,INK)]),
        button("CloseButton",(380,-230),(170,170),image="ui_close")])])
    def room(name,pos,icon,label,color):
        return button(name,pos,(620,230),color=color,children=[node("Icon",[rt((-200,0),(170,170)),img(icon,ray=False)]),node("Label",[rt((80,0),(380,150)),txt(label,70,INK)])])
    def offer(name,label,grow,closeName):
        return node(name,[stretch(),img(color=[0.16,0.12,0.22,0.45])],[node("Card",[rt((0,0),(760,560)),img(color=CREAM,radius=80,outline=INK,ow=12)],[
            node("Egg",[rt((0,-140),(170,200)),img("egg_chick",ray=False)]),
            node("Text",[rt((0,40),(680,120)),txt(label,64,INK)]),
            button(grow,(0,170),(420,150),color=green,label="Grow",labelSize=64),
            button(closeName,(340,-240),(160,160),image="ui_close")])])
    area=node("PanelArea",[stretch()],[dim(),node("Content",[rt((0,0),(860,1100)),img(color=CREAM,radius=90,outline=INK,ow=12)],[
        node("Title",[rt((0,-450),(700,120)),txt("Rooms",84,INK)]),
        room("DaycareButton",(0,-220),"baby_chick","Daycare",[0.75,0.95,0.85,1]),
        room("HomeButton",(0,40),"baby_fox","Home",[1,0.9,0.75,1]),
        room("DiscoButton",(0,300),"baby_dragon","Disco",[0.85,0.8,1,1]),
        button("CloseButton",(380,-500),(170,170),image="ui_close")]),
        offer("PanelGrowRare","No pets here yet!","GrowRareButton","CloseGrowRare"),
        offer("PanelGrowLegendary","No pets here yet!","GrowLegendaryButton","CloseGrowLegendary")])
    menu=node("PanelMainMenu",[stretch(),img(color=[0.75,0.92,0.86,1])],[
        node("Title",[rt((0,-300),(900,200)),txt("Nestling",150,INK)]),
        node("Chick",[rt((-180,120),(320,320)),img("baby_chick",ray=False)]),
        node("Bunny",[rt((180,120),(320,320)),img("baby_bunny",ray=False)]),
        node("PlayButton",[rt((0,520),(520,220)),img(color=green,radius=110,outline=INK,ow=12),{"type":"UIButton"},{"type":"RectMask"}],[
            node("Shine",[rt((0,0),(90,260)),img(color=[1,1,1,0.45],radius=40,ray=False)]),
            node("Label",[stretch(),txt("Play",110,[1,1,1,1])])])])
    return buttons+[area,rate,msg,menu]

def daily_button():
    """The daily gift under the gear: it bounces with a mark while a gift waits ("Available") and
    stands still without one ("NotAvailable"); the game's pulse follows the animator's state."""
    b=button("ButtonDailyReward",(-120,330),(170,170),amin=(1,0),color=[1,0.78,0.3,1],children=[
        node("Icon",[rt((0,0),(130,130)),img("ui_gift",ray=False)]),
        node("Badge",[rt((62,-62),(80,80)),img("ui_exclamation",ray=False)])])
    b["components"].append(ANIMATOR)
    return b

def food_tutorial():
    """The first egg's hint: an arrow over the food basket and a card telling, in pictures first,
    to drag a food onto the egg. It stands clear of the nests and the floor, and only its button
    takes a touch: the rest of the screen stays free to play."""
    return node("PanelFoodTutorial",[stretch()],[
        node("StaticContent",[stretch()],[
            node("Arrow",[rt((140,-330),(150,150),(0,1)),img("ui_arrow",ray=False)])]),
        node("AnimatedContent",[rt((-60,760),(780,360),(0.5,0)),img(color=CREAM,radius=80,outline=INK,ow=12,ray=False)],[
            node("FoodIcon",[rt((-300,-60),(150,150)),img("food_apple",ray=False)]),
            node("ToIcon",[rt((-165,-60),(110,110)),img("ui_arrow_right",ray=False)]),
            node("EggIcon",[rt((-30,-60),(150,180)),img("egg_chick",ray=False)]),
            node("Text",[rt((-120,100),(500,100)),txt("Feed the egg!",68,INK)]),
            button("OkButton",(250,0),(220,220),color=[0.45,0.8,0.42,1],label="OK",labelSize=84)])])

views=shop_views()+house_views()+[
 node("PanelDailyReward",[stretch()],[dim(),node("Content",[stretch()],[
    node("Card",[rt((0,0),(880,1100)),img(color=[0.99,0.93,0.75,1],radius=90,outline=INK,ow=12)],
      [node("Title",[rt((0,-440),(760,130)),txt("Daily gift",96,INK)])]+[gift(i,*g) for i,g in enumerate(GIFTS)]+[
       button("TapToCollect",(0,415),(580,180),color=[0.45,0.8,0.42,1],label="Collect",labelSize=84),
       button("CloseButton",(390,-500),(190,190),image="ui_close")])])]),
 daily_button(),
 food_tutorial(),
 counter("PanelCurrencyCoins","fx_coin",215,"+500"),
 counter("PanelCurrencyEnergy","fx_energy",610,"+200",amountSize=50),
 node("PanelNotEnoughCurrency",[stretch()],[dim(),card((860,760),[
    node("CoinsContent",[stretch()],[
        node("Icon",[rt((0,-160),(260,260)),img("fx_coin",ray=False)]),
        node("Text",[rt((0,60),(760,120)),txt("Not enough coins!",70,INK)]),
        button("GetCoinsButton",(0,230),(420,150),color=[1,0.62,0.3,1],children=[
            node("Icon",[rt((-110,0),(110,110)),img("ui_video",ray=False)]),
            node("Label",[rt((50,0),(220,110)),txt("+500",64,[1,1,1,1])])])]),
    node("EnergyContent",[stretch()],[
        node("Icon",[rt((0,-160),(260,260)),img("fx_energy",ray=False)]),
        node("Text",[rt((0,60),(760,120)),txt("Not enough energy!",70,INK)]),
        button("GetEnergyButton",(0,230),(420,150),color=[1,0.62,0.3,1],children=[
            node("Icon",[rt((-110,0),(110,110)),img("ui_video",ray=False)]),
            node("Label",[rt((50,0),(220,110)),txt("FILL",64,[1,1,1,1])])])]),
    button("CloseButton",(380,-330),(170,170),image="ui_close")])]),
]
import os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "views", "screens.json")
with open(out, "w") as f:
    f.write("{\"views\": [\n" + ",\n".join(json.dumps(v) for v in views) + "\n]}\n")
