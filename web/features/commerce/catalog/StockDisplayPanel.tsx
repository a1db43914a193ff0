import { useState, type ReactNode } from 'react';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommercePanel } from '../kit/CommercePanel';
import { CommerceSegmented } from '../kit/CommerceSegmented';
import { LOW_STOCK_MODE_LABELS, STOCK_LABEL_MAX, stockRulesToWire, type LowStockMode, type StockDisplayRules } from '../model/stockDisplay';
import { wholeInRange } from './catalogTexts';

interface StockDisplayPanelProps {
  edited: StockDisplayRules;
  saved: StockDisplayRules;
  saving: boolean;
  onChange: (rules: StockDisplayRules) => void;
  onSave: () => void;
  onDiscard: () => void;
}

const LABEL_FIELDS = [
  ['inStockLabel', 'In stock'],
  ['lowStockLabel', 'Low stock'],
  ['outOfStockLabel', 'Out of stock'],
] as const;

/** A choice of buttons under a caption; a label element would name only its first button. */
function ChoiceField({ label, hint, children }: { label: string; hint: string; children: ReactNode }) {
  return (
    <div className="form-field">
      <span className="form-label">{label}</span>
      {children}
      <small className="form-help">{hint}</small>
    </div>
  );
}

export function StockDisplayPanel({ edited, saved, saving, onChange, onSave, onDiscard }: StockDisplayPanelProps) {
  const changed = JSON.stringify(stockRulesToWire(edited)) !== JSON.stringify(stockRulesToWire(saved));
  const [wordingOpen, setWordingOpen] = useState(() => LABEL_FIELDS.some(([field]) => edited[field] !== null));
  const set = (change: Partial<StockDisplayRules>) => onChange({ ...edited, ...change });
  return (
    <CommercePanel
      title="Stock display"
      className="stock-display"
      action={
        changed ? (
          <span className="panel-actions">
            <button type="button" className="commerce-button secondary" disabled={saving} onClick={onDiscard}>
              Discard
            </button>
            <button type="button" className="commerce-button primary" disabled={saving} onClick={onSave}>
              {saving ? 'Saving…' : 'Save'}
            </button>
          </span>
        ) : (
          <span className="form-help">Applies to this storefront only</span>
        )
      }
    >
      <div className="stock-display-grid">
        <ChoiceField label="Sold-out products" hint={edited.showOutOfStock ? 'Shoppers see sold-out items, marked as such.' : 'Sold-out items drop out of listings and search. Direct links still open the product page.'}>
          <CommerceSegmented
            label="Sold-out products"
            value={edited.showOutOfStock ? 'list' : 'hide'}
            onChange={(value) => set({ showOutOfStock: value === 'list' })}
            options={[
              { value: 'list', label: 'List them' },
              { value: 'hide', label: 'Hide them' },
            ]}
          />
        </ChoiceField>
        <ChoiceField label="What counts as low stock" hint={LOW_STOCK_MODE_LABELS[edited.lowStockMode]}>
          <CommerceSegmented<LowStockMode>
            label="What counts as low stock"
            value={edited.lowStockMode}
            onChange={(lowStockMode) => set({ lowStockMode })}
            options={[
              { value: 'reorder_point', label: 'Reorder point' },
              { value: 'threshold', label: 'Fixed number' },
              { value: 'off', label: 'Never' },
            ]}
          />
        </ChoiceField>
        {edited.lowStockMode === 'threshold' ? (
          <CommerceFormField label="Low stock at or below" hint="Units left before the storefront calls it low.">
            <input type="number" min={1} max={9999} value={edited.lowStockThreshold} onChange={(event) => set({ lowStockThreshold: wholeInRange(event.target.value, 1, 9999) })} />
          </CommerceFormField>
        ) : null}
        <ChoiceField label="Remaining units" hint="Scarcity persuades, but an exact count also tells competitors what you hold.">
          <CommerceSegmented
            label="Remaining units"
            value={edited.showStockCount ? 'show' : 'hide'}
            onChange={(value) => set({ showStockCount: value === 'show' })}
            options={[
              { value: 'hide', label: "Don't show" },
              { value: 'show', label: 'Show how many' },
            ]}
          />
        </ChoiceField>
        {edited.showStockCount ? (
          <CommerceFormField label="Only below" hint="Above this many units the count is withheld.">
            <input type="number" min={1} max={999} value={edited.stockCountCeiling} onChange={(event) => set({ stockCountCeiling: wholeInRange(event.target.value, 1, 999) })} />
          </CommerceFormField>
        ) : null}
      </div>
      <button type="button" className="link-button" onClick={() => setWordingOpen((open) => !open)}>
        {wordingOpen ? 'Hide wording' : 'Change the wording'}
      </button>
      {wordingOpen ? (
        <div className="stock-display-grid">
          {LABEL_FIELDS.map(([field, label]) => (
            <CommerceFormField key={field} label={label} hint={field === 'inStockLabel' ? "Empty keeps the template's wording." : undefined}>
              <input maxLength={STOCK_LABEL_MAX} placeholder={label} value={edited[field] ?? ''} onChange={(event) => set({ [field]: event.target.value.trim() ? event.target.value : null })} />
            </CommerceFormField>
          ))}
        </div>
      ) : null}
    </CommercePanel>
  );
}
