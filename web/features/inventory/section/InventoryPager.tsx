import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { INVENTORY_PAGE_SIZE } from './inventoryQueryModel';

export function InventoryPager({
  page,
  pageCount,
  total,
  onPage,
}: {
  page: number;
  pageCount: number;
  total: number;
  onPage: (page: number) => void;
}) {
  const { t } = useT('inventory');
  const from = (page - 1) * INVENTORY_PAGE_SIZE + 1;
  const to = Math.min(page * INVENTORY_PAGE_SIZE, total);
  return (
    <footer className="inventory-pager">
      <span>{t('pager.showing', { from, to, total })}</span>
      <div>
        <button
          type="button"
          aria-label={t('pager.previous')}
          disabled={page <= 1}
          onClick={() => onPage(Math.max(1, page - 1))}
        >
          <ChevronLeft size={16} aria-hidden="true" />
        </button>
        <span>{t('pager.page', { page, count: pageCount })}</span>
        <button
          type="button"
          aria-label={t('pager.next')}
          disabled={page >= pageCount}
          onClick={() => onPage(Math.min(pageCount, page + 1))}
        >
          <ChevronRight size={16} aria-hidden="true" />
        </button>
      </div>
    </footer>
  );
}
