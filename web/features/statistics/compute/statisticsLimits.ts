export const MAX_MARKETS = 50;
export const MAX_RISK_ITEMS = 10;
/** Below this many days of cover a selling product is "High demand". */
export const HIGH_DEMAND_DAYS = 14;
