import { useMemo } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { ProductsService } from '../api/ProductsService';
import type { ProductCategory } from '../model/ProductCategory';

/** The categories dialog's actions over the service; each reloads the list after it. */
export function useCategoryActions(service: ProductsService, categories: readonly ProductCategory[], refresh: () => void) {
  return useMemo(() => {
    const idOf = (name: string) => {
      const category = categories.find((entry) => entry.name === name);
      if (!category) throw new Error(translate('inventory', 'toasts.categoryGone'));
      return category.id;
    };
    return {
      onCreate: async (name: string) => {
        const created = await service.createCategory(name);
        refresh();
        return created.name;
      },
      onRename: async (oldName: string, newName: string) => {
        await service.renameCategory(idOf(oldName), newName);
        refresh();
      },
      onDelete: async (name: string) => {
        await service.deleteCategory(idOf(name));
        refresh();
      },
    };
  }, [service, categories, refresh]);
}
