// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fillWaiverText } from './fillWaiverText';
import { getWaiverTemplate } from './getWaiverTemplate';
import { listWaiverTemplates } from './listWaiverTemplates';
import { VOLUNTARY_AGREEMENT_CLAUSE } from './voluntaryAgreementClause';

const placeholdersOf = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]);

describe('waiver templates', () => {
  it.each(['en', 'es'] as const)('%s: five templates in order, their clause counts, the voluntary clause last', (language) => {
    const templates = listWaiverTemplates(language);
    expect(templates.map((template) => [template.id, template.clauses.length])).toEqual([
      ['delivery-damage', 6],
      ['declined-service', 4],
      ['as-is-sale', 4],
      ['warranty-decline', 3],
      ['installation', 4],
    ]);
    for (const template of templates) {
      expect(template.language).toBe(language);
      expect(template.clauses.at(-1)).toEqual(VOLUNTARY_AGREEMENT_CLAUSE[language]);
    }
  });

  it('gives each Spanish twin the same fields, flags and placeholders per clause', () => {
    const shape = (language: string) =>
      listWaiverTemplates(language).map((template) => ({
        fields: template.fields.map(({ key, long, optional }) => ({ key, long, optional })),
        placeholders: template.clauses.map((clause) => placeholdersOf(clause.text)),
      }));
    expect(shape('es')).toEqual(shape('en'));
    // Every field placeholder names a field of its template.
    for (const template of listWaiverTemplates('en')) {
      const keys = new Set(['business', ...template.fields.map((field) => field.key)]);
      for (const clause of template.clauses) for (const key of placeholdersOf(clause.text)) expect(keys).toContain(key);
    }
  });

  it('keeps the straight inch sign in the tread placeholders', () => {
    expect(getWaiverTemplate('declined-service').fields[0].placeholder).toBe('Replace both rear tires (tread at 2/32")');
    expect(getWaiverTemplate('as-is-sale', 'es').fields[0].placeholder).toBe('Llanta todoterreno usada 265/70R17, banda de rodadura de 6/32"');
  });

  it.each([
    { id: 'x', language: 'es', id_: 'delivery-damage', title: 'Daños a la propiedad durante la entrega' },
    { id: 'x', language: 'fr', id_: 'delivery-damage', title: 'Delivery property damage' },
    { id: 'as-is-sale', language: 'fr', id_: 'as-is-sale', title: 'As-is sale' },
    { id: 'installation', language: 'es', id_: 'installation', title: 'Liberación de responsabilidad por instalación' },
  ])('getWaiverTemplate("$id", "$language") is $id_ in its list', ({ id, language, id_, title }) => {
    expect(getWaiverTemplate(id, language)).toMatchObject({ id: id_, title });
  });
});

describe('fillWaiverText', () => {
  const offer = getWaiverTemplate('warranty-decline').clauses[0].text;
  it.each([
    {
      title: 'an empty value before a full stop leaves no blank',
      text: offer,
      values: { coverage: '' },
      business: 'Harbor Goods',
      filled: 'Harbor Goods offered Customer the following extended coverage for the items on the referenced invoice:.',
    },
    { title: 'values are trimmed, the business is not', text: 'Sold by {business}: {items}', values: { items: '  two tires  ' }, business: ' Acme ', filled: 'Sold by  Acme : two tires' },
    { title: 'unknown keys vanish', text: 'Noted: {nothing} {accessNotes}', values: { accessNotes: 'stairs' }, business: 'B', filled: 'Noted:  stairs' },
    { title: 'an empty value at the end leaves nothing behind', text: 'The process. {accessNotes}', values: {}, business: 'B', filled: 'The process.' },
    { title: 'names of object members are no values', text: 'x {constructor} y', values: {}, business: 'B', filled: 'x  y' },
  ])('$title', ({ text, values, business, filled }) => {
    expect(fillWaiverText(text, values, business)).toBe(filled);
  });
});
