// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { EMPTY_COLLECTION_RULES } from '../model/collection';
import { moveItem } from '../model/moveItem';
import { collectionInputOf, formProblem, toCollectionForm, withKind } from './collectionForm';

describe('the collection form', () => {
  it('a new collection titled Ofertas de Año is sent with the address ofertas-de-ano', () => {
    const form = { ...toCollectionForm(), title: ' Ofertas de Año ', productIds: ['p1'] };
    expect(collectionInputOf(form)).toMatchObject({ title: 'Ofertas de Año', slug: 'ofertas-de-ano', description: null, imageUrl: null });
  });

  it('switching to rules turns a hand-picked order into featured first, and back keeps it', () => {
    const manual = toCollectionForm();
    expect(formProblem(manual)).toBe('Pick at least one product.');
    const rules = withKind(manual, 'rules');
    expect(rules.sort).toBe('featured');
    expect(formProblem(rules)).toBe('Add at least one condition.');
    expect(withKind(rules, 'manual').sort).toBe('featured');
  });

  it('sends only the data of the chosen kind', () => {
    const held = { ...toCollectionForm(), title: 'Both', productIds: ['p1'], rules: { ...EMPTY_COLLECTION_RULES, brands: ['Acme'] } };
    expect(collectionInputOf(withKind(held, 'rules'))).toMatchObject({ productIds: [], rules: { brands: ['Acme'] } });
    expect(collectionInputOf(held)).toMatchObject({ productIds: ['p1'], rules: EMPTY_COLLECTION_RULES });
  });

  it.each([
    [[0, 2], ['b', 'c', 'a']],
    [[2, 0], ['c', 'a', 'b']],
    [[1, 1], ['a', 'b', 'c']],
    [[0, 3], ['a', 'b', 'c']],
    [[-1, 0], ['a', 'b', 'c']],
  ])('moveItem %j', ([from, to], moved) => {
    expect(moveItem(['a', 'b', 'c'], from!, to!)).toEqual(moved);
  });
});
