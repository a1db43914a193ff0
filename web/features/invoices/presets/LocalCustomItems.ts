import { byNameInsensitive } from './byNameInsensitive';
import type { CustomItem } from './CustomItem';
import type { CustomItemsService } from './CustomItemsService';
import { invoicePreferences } from './invoicePreferences';
import { upsertByName } from './upsertByName';

/** The store's items in its invoice preferences, without a session; the form passes the name trimmed. */
export class LocalCustomItems implements CustomItemsService {
  constructor(private readonly storeId: string) {}

  async list(): Promise<CustomItem[]> {
    return byNameInsensitive(invoicePreferences.read(this.storeId).customItems);
  }

  async save(name: string, unitPrice: number): Promise<CustomItem> {
    const preferences = invoicePreferences.read(this.storeId);
    const { list, saved } = upsertByName<CustomItem>(preferences.customItems, { name, unitPrice });
    invoicePreferences.write(this.storeId, { ...preferences, customItems: list });
    return saved;
  }
}
