export interface AuthTokens {
  idToken: string;
  accessToken: string;
  refreshToken: string;
}
