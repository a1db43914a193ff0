import { useState } from 'react';
import type { CustomItem } from '../presets/CustomItem';
import type { CustomItemsService } from '../presets/CustomItemsService';
import { invoiceText } from '../rules/invoiceText';
import type { InvoiceFormLine } from './InvoiceFormLine';

interface RowSave {
  name: string;
  price: number;
}

/** Saving custom rows for reuse, one save at a time in the whole table. */
export function useCustomItemSave(service: CustomItemsService, putItem: (item: CustomItem) => void) {
  const [savingId, setSavingId] = useState<number | null>(null);
  const [saved, setSaved] = useState<ReadonlyMap<number, RowSave>>(new Map());
  const [errors, setErrors] = useState<ReadonlyMap<number, string>>(new Map());
  const withEntry = <T,>(map: ReadonlyMap<number, T>, id: number, value: T | undefined) => {
    const next = new Map(map);
    if (value === undefined) next.delete(id);
    else next.set(id, value);
    return next;
  };

  const save = async (line: InvoiceFormLine) => {
    const name = line.productName.trim();
    if (!name || !(line.unitPrice > 0) || savingId !== null) return;
    setSavingId(line.id);
    setErrors((current) => withEntry(current, line.id, undefined));
    try {
      const item = await service.save(name, line.unitPrice);
      putItem(item);
      setSaved((current) => withEntry(current, line.id, { name, price: line.unitPrice }));
    } catch (failure) {
      const message = failure instanceof Error && failure.message ? failure.message : invoiceText('form.items.saveFailed');
      setErrors((current) => withEntry(current, line.id, message));
    } finally {
      setSavingId(null);
    }
  };

  const isSaved = (line: InvoiceFormLine) => {
    const entry = saved.get(line.id);
    return entry !== undefined && entry.name === line.productName.trim() && entry.price === line.unitPrice;
  };

  return { save, savingId, isSaved, errorOf: (id: number) => errors.get(id) ?? '' };
}
