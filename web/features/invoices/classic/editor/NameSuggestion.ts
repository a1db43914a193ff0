/** A saved customer or representative offered while typing a name. */
export interface NameSuggestion {
  id: string;
  name: string;
  email?: string;
  phone?: string;
  address?: string;
}
