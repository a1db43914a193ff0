import { PackagePlus, ScanLine, Tags } from 'lucide-react';
import type { RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';

export interface InventoryPageActionsProps {
  scanButton: RefObject<HTMLButtonElement | null>;
  onCategories: () => void;
  onScan: () => void;
  onAdd: () => void;
}

/** The buttons at the end of the inventory's heading. */
export function InventoryPageActions({ scanButton, onCategories, onScan, onAdd }: InventoryPageActionsProps) {
  const { t } = useT('inventory');
  return (
    <>
      <button type="button" className="button button--secondary" onClick={onCategories}>
        <Tags size={16} aria-hidden="true" />
        {t('page.categories')}
      </button>
      <button ref={scanButton} type="button" className="button button--secondary" onClick={onScan}>
        <ScanLine size={16} aria-hidden="true" />
        {t('page.scan')}
      </button>
      <button type="button" className="button button--primary" onClick={onAdd}>
        <PackagePlus size={16} aria-hidden="true" />
        {t('page.add')}
      </button>
    </>
  );
}
