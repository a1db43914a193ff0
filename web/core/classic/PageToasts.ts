/** The toast calls the page's actions report through. */
export interface PageToasts {
  showSuccess: (message: string) => void;
  showError: (message: string) => void;
}
