/** What the accounts tab and the categories tab differ in; they are one design otherwise. */
export interface BookKind<Row, Draft extends { name: string }> {
  load: () => Promise<Row[]>;
  idOf: (row: Row) => string;
  nameOf: (row: Row) => string;
  /** The key a transaction counts under. */
  keyOfTransaction: (row: { account_id: string; category_id?: string }) => string | undefined;
  draftOf: (row: Row) => Draft;
  emptyDraft: Draft;
  create: (draft: Draft) => Promise<unknown>;
  update: (row: Row, draft: Draft) => Promise<unknown>;
  remove: (row: Row) => Promise<unknown>;
  texts: {
    loadFailed: string;
    nameTaken: string;
    createFailed: string;
    updateFailed: string;
    deleteFailed: string;
    /** The banner text of a refused delete (409), when the kind has one. */
    deleteRefused?: string;
  };
}
