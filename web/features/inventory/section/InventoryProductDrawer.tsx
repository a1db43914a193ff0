import { useMemo } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import type { ProductsService } from '../api/ProductsService';
import { createCatalogLookup } from '../catalog/createCatalogLookup';
import { ProductDrawer } from '../drawer/ProductDrawer';
import type { Product } from '../model/Product';
import { drawerSuggestions } from './drawerSuggestions';
import type { InventoryQueryState } from './useInventoryQuery';
import { useSaveProduct } from './useSaveProduct';

export interface InventoryProductDrawerProps {
  adding: boolean;
  /** The product being edited, once resolved. */
  editProduct: Product | null;
  editSku: string | null;
  service: ProductsService;
  list: InventoryQueryState;
  showToast: (message: string, kind?: ShellToastKind) => void;
  record: (activity: string, reference: string) => void;
  afterSave: (added: boolean) => void;
  onClose: () => void;
}

/** The add and edit drawer, with the store's locations, the catalog lookup and the suggestions of the page. */
export function InventoryProductDrawer({ adding, editProduct, editSku, service, list, showToast, record, afterSave, onClose }: InventoryProductDrawerProps) {
  const session = useApiSession();
  const { stores, currentStore } = useStore();
  const catalogLookup = useMemo(() => createCatalogLookup(session), [session]);
  const saveProduct = useSaveProduct({ service, stores, currentStore, editSku, showToast, record, afterSave });
  const suggestions = drawerSuggestions(list.items, editSku);
  const apiStores = stores.filter((store) => store.apiLocationId);
  const drawerStores = apiStores.length > 0 ? apiStores.map((store) => ({ id: store.apiLocationId!, name: store.name })) : [{ id: '', name: currentStore.name }];

  return (
    <ProductDrawer
      open={adding || editProduct !== null}
      product={adding ? undefined : (editProduct ?? undefined)}
      onClose={onClose}
      onSave={saveProduct}
      {...suggestions}
      categories={list.categories.map((category) => category.name)}
      stores={drawerStores}
      currentStoreId={currentStore.apiLocationId ?? ''}
      lookupService={catalogLookup}
      onCreateCategory={async (name) => {
        const created = await service.createCategory(name);
        list.refresh();
        return created.name;
      }}
      ai={session?.ai}
    />
  );
}
