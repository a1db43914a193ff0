import type { ProductsService } from '../api/ProductsService';
import type { ProductSheetInput } from './ProductSheetInput';

/** The product as the service has it now, with its current unit serials. */
export async function loadProductSheetInput(service: ProductsService, input: ProductSheetInput): Promise<ProductSheetInput> {
  const product = (await service.getBySku(input.product.sku)) ?? input.product;
  const serials = await service.listSerials(product);
  return { ...input, product, unitSerials: serials.map((serial) => serial.storeSerial) };
}
