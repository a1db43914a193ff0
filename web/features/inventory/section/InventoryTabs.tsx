import { useT } from '../../../core/i18n/useT';
import { SectionTabs } from '../../../core/section/SectionTabs';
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
    <SectionTabs
      className="inventory-segmented"
      label={t('status.tablist')}
      tabs={INVENTORY_TABS.map((value) => ({ value, label: t(TAB_LABEL_KEYS[value]), count: counts[value] }))}
      selected={tab}
      onSelect={onTab}
    />
  );
}
