// What both products services promise, as one table run against each: the local one in the unit
// tests, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { Product } from '../../model/Product';
import type { ProductsService } from '../ProductsService';

const IN_USE = 'Contract In Use';
const FREE = 'Contract Free';
const OTHER = 'Contract Other';

const widget: Product = {
  sku: 'CONTRACT-1',
  name: 'Contract widget',
  category: IN_USE,
  quantity: 3,
  reorderPoint: 1,
  unitPrice: 12,
  location: '',
  status: 'In stock',
  updatedAt: '',
  taxable: true,
};

async function categoryId(service: ProductsService, name: string): Promise<string> {
  const found = (await service.listCategories()).find((category) => category.name === name);
  if (!found) throw new Error(`no category ${name}`);
  return found.id;
}

const namesOf = async (service: ProductsService) => (await service.listCategories()).map((category) => category.name);

const CASES: ContractCase<ProductsService>[] = [
  {
    title: 'a new category is listed with no products',
    act: (service) => service.createCategory(`  ${OTHER} `),
    outcome: 'done',
    then: async (service) => {
      expect((await service.listCategories()).find((category) => category.name === OTHER)).toMatchObject({ productCount: 0 });
    },
  },
  { title: 'a blank category name is refused', act: (service) => service.createCategory('   '), outcome: 'VALIDATION' },
  {
    title: 'a category name taken in another letter case is refused',
    act: (service) => service.createCategory(FREE.toUpperCase()),
    outcome: 'CONFLICT',
    then: async (service) => expect((await namesOf(service)).filter((name) => name.toLowerCase() === FREE.toLowerCase())).toHaveLength(1),
  },
  {
    title: 'a category in use is not deleted',
    act: async (service) => service.deleteCategory(await categoryId(service, IN_USE)),
    outcome: 'CONFLICT',
    then: async (service) => expect(await namesOf(service)).toContain(IN_USE),
  },
  {
    title: 'a category without products is deleted',
    act: async (service) => service.deleteCategory(await categoryId(service, FREE)),
    outcome: 'done',
    then: async (service) => expect(await namesOf(service)).not.toContain(FREE),
  },
  {
    title: 'a renamed category is listed under its new name only',
    act: async (service) => service.renameCategory(await categoryId(service, FREE), OTHER),
    outcome: 'done',
    then: async (service) => {
      const names = await namesOf(service);
      expect(names).toContain(OTHER);
      expect(names).not.toContain(FREE);
    },
  },
  {
    title: 'a product with a SKU that exists is refused',
    act: (service) => service.create({ ...widget, name: 'Another widget' }),
    outcome: 'CONFLICT',
    then: async (service) => expect((await service.getBySku(widget.sku))?.name).toBe(widget.name),
  },
  {
    // The local service merges the two (its rule); the REST service keeps names unique and refuses.
    title: 'a rename onto a name in use never leaves two categories of that name',
    act: async (service) => service.renameCategory(await categoryId(service, FREE), IN_USE),
    outcome: ['done', 'CONFLICT'],
    then: async (service) => expect((await namesOf(service)).filter((name) => name === IN_USE)).toHaveLength(1),
  },
  { title: 'an unknown SKU is no product', act: async (service) => expect(await service.getBySku('CONTRACT-NONE')).toBeNull(), outcome: 'done' },
  {
    title: 'an update at the version it was read at applies; one from an older reading is refused and changes nothing',
    act: async (service) => {
      const read = (await service.getBySku(widget.sku))!;
      await service.update(widget.sku, { ...read, name: 'First edit' });
      return service.update(widget.sku, { ...read, name: 'Lost edit' });
    },
    outcome: 'CONFLICT',
    then: async (service) => expect((await service.getBySku(widget.sku))?.name).toBe('First edit'),
  },
  { title: 'an update of an unknown SKU is refused', act: (service) => service.update('CONTRACT-NONE', { ...widget, sku: 'CONTRACT-NONE' }), outcome: 'NOT_FOUND' },
  { title: 'a delete of an unknown SKU is refused', act: (service) => service.delete('CONTRACT-NONE'), outcome: 'NOT_FOUND' },
  {
    title: 'a deleted product is no longer read',
    act: (service) => service.delete(widget.sku),
    outcome: 'done',
    then: async (service) => expect(await service.getBySku(widget.sku)).toBeNull(),
  },
  {
    title: 'retiring a serial the product never had is refused',
    act: async (service) => {
      const read = (await service.getBySku(widget.sku))!;
      await service.generateSerials(read, 1);
      return service.retireSerial(read, 'contract-no-serial');
    },
    outcome: 'NOT_FOUND',
    then: async (service) => expect(await service.listSerials((await service.getBySku(widget.sku))!)).toHaveLength(1),
  },
  {
    title: 'received units are added to the stock',
    act: async (service) => service.receiveUnits((await service.getBySku(widget.sku))!, 2),
    outcome: 'done',
    then: async (service) => expect((await service.getBySku(widget.sku))?.quantity).toBe(widget.quantity + 2),
  },
];

/**
 * Runs the table against a service made fresh for each case, holding a category with one product
 * (`Contract In Use`, SKU CONTRACT-1) and one without (`Contract Free`).
 */
export function productsContract(name: string, fresh: () => Promise<ProductsService>): void {
  serviceContract(`${name} keeps the products contract`, async () => {
    const service = await fresh();
    await service.createCategory(IN_USE);
    await service.createCategory(FREE);
    await service.create(widget);
    return service;
  }, CASES);
}
