import { EMPTY_COLLECTION_RULES, type CollectionInput, type CollectionKind, type CollectionRules, type CollectionSort, type SiteCollection } from '../model/collection';
import { slugifyCollectionTitle, validateCollection } from '../model/collectionRules';

export const COLLECTION_CONDITIONS = ['NEW', 'OPEN_BOX', 'SCRATCH_DENT', 'REFURBISHED', 'USED'] as const;

export interface CollectionForm {
  title: string;
  slug: string;
  description: string;
  imageUrl: string;
  kind: CollectionKind;
  productIds: string[];
  rules: CollectionRules;
  sort: CollectionSort;
  maxProducts: number | null;
  published: boolean;
}

const copyRules = (rules: CollectionRules): CollectionRules => ({ ...rules, categoryIds: [...rules.categoryIds], brands: [...rules.brands], conditions: [...rules.conditions] });

export function toCollectionForm(collection?: SiteCollection): CollectionForm {
  if (!collection)
    return { title: '', slug: '', description: '', imageUrl: '', kind: 'manual', productIds: [], rules: copyRules(EMPTY_COLLECTION_RULES), sort: 'manual', maxProducts: null, published: true };
  return {
    title: collection.title,
    slug: collection.slug,
    description: collection.description ?? '',
    imageUrl: collection.imageUrl ?? '',
    kind: collection.kind,
    productIds: [...collection.productIds],
    rules: copyRules(collection.rules),
    sort: collection.sort,
    maxProducts: collection.maxProducts,
    published: collection.published,
  };
}

/** The address the collection gets: the typed one, or the title's while none is typed. */
export const addressOf = (form: CollectionForm): string => form.slug || slugifyCollectionTitle(form.title);

export const formProblem = (form: CollectionForm): string | null => validateCollection(form.kind, form.productIds, form.rules, form.sort);

/** Switching to rules leaves a hand-picked order for "Featured first"; switching back keeps the sort. */
export function withKind(form: CollectionForm, kind: CollectionKind): CollectionForm {
  return { ...form, kind, sort: kind === 'rules' && form.sort === 'manual' ? 'featured' : form.sort };
}

/** What is sent: only the data of the chosen kind, whatever the other one held. */
export function collectionInputOf(form: CollectionForm): CollectionInput {
  return {
    title: form.title.trim(),
    slug: addressOf(form),
    description: form.description.trim() || null,
    imageUrl: form.imageUrl.trim() || null,
    kind: form.kind,
    productIds: form.kind === 'manual' ? form.productIds : [],
    rules: form.kind === 'rules' ? form.rules : copyRules(EMPTY_COLLECTION_RULES),
    sort: form.sort,
    maxProducts: form.maxProducts,
    published: form.published,
  };
}
