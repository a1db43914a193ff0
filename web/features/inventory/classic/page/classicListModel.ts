/** The cursor state of the older product list. Entry 0 of the stack is null: the first page. */
export interface ClassicListState {
  pageIndex: number;
  cursorStack: (string | null)[];
  nextCursor: string | null;
}

export const FIRST_PAGE: ClassicListState = { pageIndex: 0, cursorStack: [null], nextCursor: null };

export const previousPage = (state: ClassicListState): ClassicListState => ({ ...state, pageIndex: Math.max(0, state.pageIndex - 1) });

/** A cursor once stored for a page is kept while the stack lives, so a page is fetched with its first cursor. */
export function nextPage(state: ClassicListState): ClassicListState {
  if (!state.nextCursor) return state;
  const cursorStack = [...state.cursorStack];
  if (cursorStack.length <= state.pageIndex + 1) cursorStack[state.pageIndex + 1] = state.nextCursor;
  return { ...state, cursorStack, pageIndex: state.pageIndex + 1 };
}

export const cursorOf = (state: ClassicListState) => state.cursorStack[state.pageIndex] ?? null;
