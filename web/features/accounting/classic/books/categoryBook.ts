import { createCategory, deleteCategory, listCategories, updateCategory } from '../api/classicAccountingApi';
import type { AccountingCategory } from '../model/ClassicAccountingRecords';
import type { BookKind } from './bookKind';

export const CATEGORY_BOOK: BookKind<AccountingCategory, { name: string }> = {
  load: listCategories,
  idOf: (category) => category.category_id,
  nameOf: (category) => category.name,
  keyOfTransaction: (row) => row.category_id,
  draftOf: (category) => ({ name: category.name }),
  emptyDraft: { name: '' },
  create: (draft) => createCategory(draft.name),
  update: (category, draft) => updateCategory(category.category_id, draft.name),
  remove: (category) => deleteCategory(category.category_id),
  texts: {
    loadFailed: 'Failed to load categories',
    nameTaken: 'A category with this name already exists.',
    createFailed: 'Failed to create category',
    updateFailed: 'Failed to update category',
    deleteFailed: 'Failed to delete category',
  },
};
