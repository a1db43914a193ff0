import { useT } from '../../../core/i18n/useT';
import { Pager } from '../../../core/section/Pager';
import { pageWindow } from '../../../core/section/pageWindow';
import { INVENTORY_PAGE_SIZE } from './inventoryQueryModel';

export function InventoryPager({ page, pageCount, total, onPage }: { page: number; pageCount: number; total: number; onPage: (page: number) => void }) {
  const { t } = useT('inventory');
  const { from, to } = pageWindow(total, page, INVENTORY_PAGE_SIZE);
  const texts = {
    showing: t('pager.showing', { from, to, total }),
    page: t('pager.page', { page, count: pageCount }),
    previous: t('pager.previous'),
    next: t('pager.next'),
  };
  return <Pager className="inventory-pager" page={page} pageCount={pageCount} texts={texts} onPage={onPage} />;
}
