import type { Availability } from './catalog';
import type { BadgeTone } from './siteStatus';

export type LowStockMode = 'reorder_point' | 'threshold' | 'off';

export interface StockDisplayRules {
  showOutOfStock: boolean;
  lowStockMode: LowStockMode;
  lowStockThreshold: number;
  showStockCount: boolean;
  stockCountCeiling: number;
  inStockLabel: string | null;
  lowStockLabel: string | null;
  outOfStockLabel: string | null;
}

export const DEFAULT_STOCK_DISPLAY: Readonly<StockDisplayRules> = {
  showOutOfStock: true,
  lowStockMode: 'reorder_point',
  lowStockThreshold: 5,
  showStockCount: false,
  stockCountCeiling: 10,
  inStockLabel: null,
  lowStockLabel: null,
  outOfStockLabel: null,
};

export const STOCK_LABEL_MAX = 40;

export const AVAILABILITY_DISPLAY: Readonly<Record<Availability, { label: string; tone: BadgeTone }>> = {
  in_stock: { label: 'In stock', tone: 'green' },
  low_stock: { label: 'Low stock', tone: 'amber' },
  out_of_stock: { label: 'Out of stock', tone: 'slate' },
};

export const LOW_STOCK_MODE_LABELS: Readonly<Record<LowStockMode, string>> = {
  reorder_point: "Each product's reorder point",
  threshold: 'One threshold for the whole site',
  off: 'Never show a low-stock state',
};

const booleanOr = (value: unknown, fallback: boolean) => (typeof value === 'boolean' ? value : fallback);

/** A whole number inside its range, else the default: an out-of-range value is not clamped. */
function wholeInRange(value: unknown, min: number, max: number, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) && value >= min && value <= max ? Math.round(value) : fallback;
}

function labelOf(value: unknown): string | null {
  return typeof value === 'string' && value.trim() ? value.trim().slice(0, STOCK_LABEL_MAX) : null;
}

/** A site's stored stock_rules as rules; the storefront reads them alike. */
export function normalizeStockDisplay(stored?: Record<string, unknown> | null): StockDisplayRules {
  const rules = stored ?? {};
  const mode = rules.low_stock_mode;
  const d = DEFAULT_STOCK_DISPLAY;
  return {
    showOutOfStock: booleanOr(rules.show_out_of_stock, d.showOutOfStock),
    lowStockMode: mode === 'threshold' || mode === 'off' ? mode : 'reorder_point',
    lowStockThreshold: wholeInRange(rules.low_stock_threshold, 1, 9999, d.lowStockThreshold),
    showStockCount: booleanOr(rules.show_stock_count, d.showStockCount),
    stockCountCeiling: wholeInRange(rules.stock_count_ceiling, 1, 999, d.stockCountCeiling),
    inStockLabel: labelOf(rules.in_stock_label),
    lowStockLabel: labelOf(rules.low_stock_label),
    outOfStockLabel: labelOf(rules.out_of_stock_label),
  };
}

/** Only what differs from the defaults. */
export function stockRulesToWire(rules: StockDisplayRules): Record<string, unknown> {
  const wire: Record<string, unknown> = {};
  if (!rules.showOutOfStock) wire.show_out_of_stock = false;
  if (rules.lowStockMode !== 'reorder_point') wire.low_stock_mode = rules.lowStockMode;
  if (rules.lowStockMode === 'threshold') wire.low_stock_threshold = rules.lowStockThreshold;
  if (rules.showStockCount) {
    wire.show_stock_count = true;
    wire.stock_count_ceiling = rules.stockCountCeiling;
  }
  if (rules.inStockLabel) wire.in_stock_label = rules.inStockLabel;
  if (rules.lowStockLabel) wire.low_stock_label = rules.lowStockLabel;
  if (rules.outOfStockLabel) wire.out_of_stock_label = rules.outOfStockLabel;
  return wire;
}

export function stockStatus(quantity: number, reorderPoint: number, rules: StockDisplayRules): Availability {
  if (quantity <= 0) return 'out_of_stock';
  if (rules.lowStockMode === 'off') return 'in_stock';
  if (rules.lowStockMode === 'threshold') return quantity <= rules.lowStockThreshold ? 'low_stock' : 'in_stock';
  return reorderPoint > 0 && quantity <= reorderPoint ? 'low_stock' : 'in_stock';
}
