/** The signed-in user, read from the claims of the ID token. */
export interface AuthUser {
  id: string;
  username: string;
  name: string;
  email: string;
  groups: string[];
}
