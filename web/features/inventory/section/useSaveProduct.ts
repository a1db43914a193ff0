import { useCallback } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { Store } from '../../../core/session/Store';
import type { ProductImageEntry, ProductsService } from '../api/ProductsService';
import type { ProductInput } from '../drawer/ProductInput';
import { failureMessage } from '../../../core/errors/failureMessage';


export interface SaveProductDeps {
  service: ProductsService;
  stores: readonly Store[];
  currentStore: Store;
  /** The SKU being edited; null when adding. */
  editSku: string | null;
  showToast: (message: string, kind?: 'success' | 'error') => void;
  record: (activity: string, reference: string) => void;
  /** Runs after the writes: the reload, and the list back to its first page. */
  afterSave: (added: boolean) => void;
}

/**
 * The drawer's save: create or update, then the images, then on a new product its serials, one after another.
 * Only the create or update can fail the save; later failures are warnings, the product stays saved.
 */
export function useSaveProduct({ service, stores, currentStore, editSku, showToast, record, afterSave }: SaveProductDeps) {
  const { t } = useT('inventory');
  return useCallback(
    async (input: ProductInput, images?: ProductImageEntry[]) => {
      const adding = editSku === null;
      let saved = adding ? await service.create(input) : await service.update(editSku, input);
      let warned = false;
      if (images) {
        try {
          saved = await service.saveImages(saved, images);
        } catch (failure) {
          const reason = failureMessage(failure);
          showToast(reason ? t('toasts.imageFailed', { reason }) : t('toasts.imagesFailed'), 'error');
          warned = true;
        }
      }
      if (adding && saved.quantity > 0) {
        try {
          await service.generateSerials(saved, saved.quantity);
        } catch {
          showToast(t('toasts.serialsFailed'), 'error');
          warned = true;
        }
      }
      afterSave(adding);
      if (!warned) {
        const elsewhere = adding && input.locationId && input.locationId !== currentStore.apiLocationId;
        const store = elsewhere ? stores.find((candidate) => candidate.apiLocationId === input.locationId) : undefined;
        if (!adding) showToast(t('toasts.updated', { name: saved.name }));
        else if (store) showToast(t('toasts.addedAt', { name: saved.name, store: store.name }));
        else showToast(t('toasts.added', { name: saved.name }));
      }
      record(adding ? 'Product added' : 'Product updated', saved.sku);
    },
    [afterSave, currentStore.apiLocationId, editSku, record, service, showToast, stores, t],
  );
}
