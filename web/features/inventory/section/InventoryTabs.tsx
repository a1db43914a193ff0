import { useT } from '../../../core/i18n/useT';
import { INVENTORY_TABS, type InventoryTab } from './inventoryQueryModel';

const TAB_LABEL_KEYS: Record<InventoryTab, string> = {
  All: 'status.allProducts',
  'In stock': 'status.inStock',
  'Low stock': 'status.lowStock',
  'Out of stock': 'status.outOfStock',
};

export function InventoryTabs({
  tab,
  counts,
  onTab,
}: {
  tab: InventoryTab;
  counts: Record<InventoryTab, number>;
  onTab: (tab: InventoryTab) => void;
}) {
  const { t } = useT('inventory');
  return (
    <div className="inventory-segmented" role="tablist" aria-label={t('status.tablist')}>
      {INVENTORY_TABS.map((value) => (
        <button
          key={value}
          type="button"
          role="tab"
          aria-selected={tab === value}
          className={tab === value ? 'active' : undefined}
          onClick={() => onTab(value)}
        >
          {t(TAB_LABEL_KEYS[value])} <b>{counts[value]}</b>
        </button>
      ))}
    </div>
  );
}
