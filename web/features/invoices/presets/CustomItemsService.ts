import type { CustomItem } from './CustomItem';

export interface CustomItemsService {
  list(): Promise<CustomItem[]>;
  /** Creates or replaces the item of that name. */
  save(name: string, unitPrice: number): Promise<CustomItem>;
}
