import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { prepareProductImage } from '../model/prepareProductImage';
import type { Product } from '../model/Product';
import { LocalProducts } from './LocalProducts';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { productsErrorVocabulary } from './productsErrorVocabulary';

afterEach(() => {
  setModuleLanguage('en');
  localStorage.clear();
});

const seeded: Product = { sku: 'SKU-1', name: 'Drill', category: 'Tools', quantity: 2, reorderPoint: 1, status: 'In stock', updatedAt: '2026-09-30', location: 'A-1', taxable: true };
const local = () => new LocalProducts('messages', [seeded]);

const messageOf = (work: () => Promise<unknown>) =>
  work().then(
    () => 'no failure',
    (failure: unknown) => (failure instanceof Error ? failure.message : String(failure)),
  );

// The services' own failure texts reach the screen as they are, so they follow the user's language.
describe('failure texts of the products services in Spanish', () => {
  it.each<{ title: string; work: () => Promise<unknown>; text: string }>([
    { title: 'a category without a name', work: () => local().createCategory('  '), text: 'Escribe un nombre de categoría.' },
    { title: 'a category in use', work: () => local().deleteCategory('Tools'), text: 'Esta categoría está asignada a productos y no se puede eliminar.' },
    { title: 'a product that is not there', work: () => local().update('NOPE', seeded), text: 'No hay ningún producto con el SKU NOPE' },
    { title: 'a product that exists', work: () => local().create(seeded), text: 'Otro producto ya usa el SKU SKU-1.' },
    { title: 'units below one', work: () => local().receiveUnits(seeded, 0), text: 'Las unidades recibidas deben ser al menos 1.' },
    { title: 'no answer from the service', work: () => Promise.reject(serviceErrorOf(new APIClientError('timed out', 0, 'TIMEOUT'), productsErrorVocabulary)), text: 'No se puede conectar con el servicio de productos.' },
    {
      title: 'a product changed elsewhere',
      work: () => Promise.reject(serviceErrorOf(new APIClientError('Changed.', 409, 'concurrency_conflict'), productsErrorVocabulary)),
      text: 'Este registro cambió desde que lo abriste. Vuelve a cargarlo e inténtalo de nuevo.',
    },
    { title: 'an image of another type', work: () => prepareProductImage(new Blob(['x'], { type: 'image/gif' })), text: 'Las imágenes deben ser JPEG, PNG o WebP.' },
  ])('$title', async ({ work, text }) => {
    setModuleLanguage('es');
    expect(await messageOf(work)).toBe(text);
  });
});
