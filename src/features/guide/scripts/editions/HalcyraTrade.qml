import Vexlin

TradeGuide {}
